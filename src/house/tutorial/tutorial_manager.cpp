/*
 * Leads the first run through a static step counter, TuTCount, and one scene component that shows
 * the hint for it. GoTo drops whatever sequence is still running and starts Advance, which records
 * the step, hides the old hint and, after a pause, shows the new one and starts its rule. A rule
 * empties one need and then unlocks one HUD button. The asleep step ends in SkipTut, which stores
 * the done flag, sets the needs, goes to the living room and destroys the object.
 */
#include "house/tutorial/tutorial_manager.h"

#include "services/bridge/ads.h"

#include "house/activity_link.h"
#include "house/bed/bedroom_control.h"
#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/bridge/ads.h"
#include "services/instance.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kFirstFood = 0;
constexpr float kSecondsAsleep = 8;
constexpr std::array<float, kNeedCount> kNeedsAfterwards{50, 50, 50, 100};

}  // namespace

void TutorialManager::Describe(Schema<TutorialManager>& schema) {
    NUVI_FIELDS(schema, ListOfTuts, SkipBttn);
    NUVI_OPERATIONS(schema, GoTo, SetRules, SkipTut);
}

void TutorialManager::OnCreate() {
    if (ClaimInstance(instance, *this)) TuTCount = step::kStroke;
}

void TutorialManager::OnEnable() { TutorialIsDone() ? Owner().Destroy() : Prefs().Clear(); }

// Once the tutorial is done the counter no longer matters; before that, with TuTCount at kFeed
// (2), only a call with 2 passes.
bool TutorialManager::Allows(int atStep) { return TutorialIsDone() || TuTCount == atStep; }

void TutorialManager::GoTo(int next) {
    if (!instance || TutorialIsDone()) return;
    // An AskFor still waiting from the step before would otherwise unlock its own button in the
    // middle of the new step.
    instance->StopSequences();
    instance->Start(instance->Advance(next));
}

Sequence TutorialManager::Advance(int next) {
    // kNone and kAsleep leave the counter alone: after GoTo(kNone) at kSoap (5), Allows(5) still
    // holds though no hint shows.
    if (next != step::kNone && next != step::kAsleep) TuTCount = next;
    SetActive(ListOfTuts, false);
    // Cleared before the pause, so that ShownAtStep components hide their children during it too.
    hintShown_ = step::kNone;
    co_await Seconds(0.2f);
    if (next == step::kAsleep) {
        BedroomControl::instance->ImgToogle->Owner().SetActive(false);
        co_await Seconds(kSecondsAsleep);
        // Must stay last here: it stops this component's sequences and destroys the owner.
        SkipTut();
    } else if (next != step::kNone) {
        hintShown_ = next;
        ListOfTuts.at(next)->SetActive(true);
        SetRules(next);
    }
}

Sequence TutorialManager::SetRuless(int ofStep) {
    if (ofStep == step::kStroke) {
        SkipBttn->SetActive(true);
        house::Rooms().SetHud({});
        co_await AskFor(Need::Happiness, 1);
    } else if (ofStep == step::kGoToKitchen) {
        ProgressLink::Get().CollectFood(kFirstFood);
        co_await AskFor(Need::Food, 1);
    } else if (ofStep == step::kGoToBathroom) {
        co_await AskFor(Need::Hygiene, 0.5f);
    } else if (ofStep == step::kGoToBedroom) {
        co_await AskFor(Need::Energy, 0.5f);
    }
}

Sequence TutorialManager::AskFor(Need need, float delay) {
    const Ref<Object> hud = house::Rooms().HUD;
    // Gives every child a CanvasGroup, which the Get below relies on. The HUD's children must
    // stand in the order of Need.
    for (const Ref<Object>& child : hud->Children()) child->GetOrAdd<CanvasGroup>()->interactable = false;
    house::Needs().AddToRoomx(-RoomValue::kFull, need);
    co_await Seconds(delay);
    const Ref<CanvasGroup> button = hud->Child(IndexOf(need))->Get<CanvasGroup>();
    button->alpha = 1;
    button->interactable = true;
}

void TutorialManager::LeaveActivities() {
    ActivityLink::Get().UnloadBathAndTeeth();
    if (BedroomControl::instance) BedroomControl::instance->ImgToogle->Owner().SetActive(true);
}

void TutorialManager::SkipTut() {
    if (TutorialIsDone()) return;
    StopSequences();
    PlaySound(Sound::Click);
    // Stored before the hiders run again below, as they show their objects only if TutorialIsDone.
    Prefs().SetInt(key::kIsTutorial, 1);
    LeaveActivities();
    if (ValueManager::IsSleeping) house::Needs().Toggle();

    for (int need = 0; need < kNeedCount; ++need) {
        house::Needs().AddToRoomx(-RoomValue::kFull, static_cast<Need>(need));
        // Emptied first, a need ends at the listed value whatever it held: 30 becomes 0 and then
        // 50, not 80.
        house::Needs().AddToRoomx(kNeedsAfterwards[need], static_cast<Need>(need));
    }
    house::Rooms().SetHud({});
    // The first level-up and its chest come first: a link that came during the tutorial waits for the next way into
    // the living room, where its panel would have taken the chest's place.
    const bool linkWaits = std::exchange(*Ads::Deeplink, false);
    // The room on show must be the current one, or arranging and the ways back would act on another.
    house::Rooms().GoToRoom(RoomId::Living);
    for (const Ref<DisableOnTutorial>& hider : Scenes::FindAll<DisableOnTutorial>()) hider->OnEnable();
    if (LevelManager::LevelFloat < LevelManager::kFullBar) house::Level().AdToLevelFloat(LevelManager::kFullBar);
    Ads::Deeplink = linkWaits;
    Owner().Destroy();
    log::Debug("The tutorial is done");
}

void ShownAtStep::Describe(Schema<ShownAtStep>& schema) { NUVI_FIELDS(schema, step); }

void DisableOnTutorial::Describe(Schema<DisableOnTutorial>& schema) { NUVI_FIELDS(schema, ListToDisable); }

void DisableOnTutorial::OnEnable() { SetActive(ListToDisable, TutorialIsDone()); }

}  // namespace nuvi
