#include "house/level/level_manager.h"

#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/saved.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

constexpr auto kBarKey = "LevelPrec";
/// The highest level of each band but the last.
constexpr std::array kBandEnds{3, 5, 6, 8};
constexpr float kFullBarWaits = 2;

}  // namespace

void LevelManager::Describe(Schema<LevelManager>& schema) {
    NUVI_FIELDS(schema, LevelUpPanel, LevelPrecents, TextLevel, FillImg, LightAnimator, EventCollectOffer);
    NUVI_OPERATIONS(schema, AdLevelFloatDirect, AdToLevelFloat, EDLevel, EDLevelUpChest);
}

void LevelManager::OnCreate() {
    // A level out of its range is taken as the nearest one, never as a new beginning.
    Level = std::clamp(Saves().GetInt(key::kLevel, 1), 1, kHighestLevel);
    const float stored = Saves().GetFloat(kBarKey);
    LevelFloat = std::isfinite(stored) && stored > 0 ? stored : 0;
    AlreadyGoToBirthday = false;
    Show();
    SetCurrentPrecent();
}

void LevelManager::OnStart() {
    if (!TutorialIsDone()) return;
    // A level-up whose chest had not paid when the game last stopped, as when it was killed during the party,
    // opens its chest as soon as the house is free.
    if (Saves().Has(LevelManager::kChestDueKey)) {
        Start(OpenDueChest());
        return;
    }
    // A bar that was full when the game last stopped, as when it was killed while the bar filled, still leads to
    // the level-up, as soon as the house is free.
    if (LevelFloat < kFullBar) return;
    After(Seconds(kFullBarWaits), [this] { CheckCanLevelUp(); });
}

Sequence LevelManager::OpenDueChest() {
    do {
        co_await Seconds(kFullBarWaits);
    } while (!house::IsFree() || Scenes::Count() > 1 || ValueManager::IsSleeping);
    // A level-up of this run may have brought its own chest meanwhile.
    if (Saves().Has(LevelManager::kChestDueKey) && !AlreadyGoToBirthday) EDLevelUpChest(true);
}

void LevelManager::Show() {
    filling_.Cancel();
    for (const Ref<Text>& text : TextLevel) text->text = std::to_string(Level);
    FillImg->fill = Clamp01(LevelFloat / kFullBar);
}

void LevelManager::SetBar(float points) {
    LevelFloat = points;
    Saves().SetFloat(kBarKey, points);
}

void LevelManager::SetCurrentPrecent() {
    CurrentPrecent = LevelPrecents[std::ranges::lower_bound(kBandEnds, *Level) - kBandEnds.begin()];
    log::Debug("CurrentPrecent: {}", CurrentPrecent);
}

void LevelManager::AdLevelFloatDirect(float experience) {
    SetBar(LevelFloat + CurrentPrecent * experience);
    filling_.Cancel();
    filling_ = tween::Value(Owner(), FillImg->fill, LevelFloat / kFullBar, 1,
                            [this](float fill) { FillImg->fill = Clamp01(fill); })
                   .Delay(1)
                   .OnStart([this] { PlayLightAnimator(true); })
                   .Then([this] { CheckCanLevelUp(); });
}

bool LevelManager::IsReadyToLevelUp() {
    if (LevelFloat < kFullBar) return false;
    LevelFloat = kFullBar;
    const bool blocked =
        ValueManager::IsSleeping || ValueManager::IsInBath || ValueManager::IsInTeeths || UIManager::InUI;
    if (blocked) log::Debug("Cannot Load LevelUp");
    return !blocked && !AlreadyGoToBirthday;
}

void LevelManager::CheckCanLevelUp() {
    if (!IsRunning(levelUpWhenFree_)) levelUpWhenFree_ = Start(LevelUpWhenFree());
    PlayLightAnimator(false);
}

Sequence LevelManager::LevelUpWhenFree() {
    // No party starts on top of a panel, a side scene, arrange mode, the bath or her sleep; a full bar waits for them
    // to end, and not for more experience.
    while (LevelFloat >= kFullBar && !AlreadyGoToBirthday) {
        if (IsReadyToLevelUp() && house::IsFree() && Scenes::Count() == 1) {
            StartBirthday();
            co_return;
        }
        co_await Seconds(kFullBarWaits);
    }
}

void LevelManager::AdToLevelFloat(float points) {
    LevelFloat = LevelFloat + points;
    if (IsReadyToLevelUp()) {
        if (Level == 1) {
            UpdateLevel();
            EDLevelUpChest(true);
        } else {
            StartBirthday();
        }
    }
    SetBar(LevelFloat);
    Show();
    // Held back, it follows once the house is free.
    if (LevelFloat >= kFullBar) CheckCanLevelUp();
}

void LevelManager::StartBirthday() {
    house::Rooms().EnterBirthday();
    AlreadyGoToBirthday = true;
}

void LevelManager::UpdateLevel() {
    if (Level < kHighestLevel) {
        Level = Level + 1;
        if (Level <= 3) Ads::FirebaseMessage(fmt::format("CPA_LV{}_Reached", *Level));
        SetCurrentPrecent();
    }
    Saves().SetInt(key::kLevel, Level);
    // Every level-up leads to its chest.
    Saves().SetInt(LevelManager::kChestDueKey, LevelManager::kChestDue);
    SetBar(0);
    Show();
    PlayLightAnimator(false);
    Ads::Flurry2("Level_Reached", std::to_string(Level));
}

void LevelManager::PlayLightAnimator(bool lit) { LightAnimator->Play(lit ? "Enter" : "Exit"); }

void LevelManager::EDLevel(bool open) {
    if (open && UIManager::InUI) return;
    UIManager::SetModal(open, UIManager::Reach::FlagOnly);
    if (open) {
        OpenPanel(LevelUpPanel);
        UpdateLevel();
    } else {
        Start(ClosePanel(LevelUpPanel, Seconds(0.7f)));
    }
}

Sequence LevelManager::OpenChest() {
    UIManager::SetModal(true);
    co_await Seconds(0.3f);
    OpenPanel(EventCollectOffer);
}

Sequence LevelManager::CloseChest() {
    UIManager::SetModal(false);
    // The welcome gift that the close offers is marked only once it is collected, so that it is offered until then.
    co_await ClosePanel(EventCollectOffer, Seconds(0.3f));
}

void LevelAnimEvents::Describe(Schema<LevelAnimEvents>& schema) { NUVI_OPERATIONS(schema, CallBirthday); }

void LevelAnimEvents::CallBirthday() {
    Scenes::Add(scene::kBirthday);
    Owner().SetActive(false);
}

}  // namespace nuvi
