/*
 * Runs the level-up chest from opening to close. OnEnable settles the coin amount and the food and
 * saves that only the wheel is still due; taps then play one animation state each, and the events
 * of those animations call the Collect methods, which show the winnings. Time scale is shared by
 * the whole game, so a hurried step has to be set back to 1.
 */
#include "progress/level/level_up_chest_manager.h"

#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "house/rooms/room_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/fly/fly_elements_control.h"
#include "services/prefs_save.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr int kHurry = 100;
constexpr float kMusicVolume = 0.5f;

}  // namespace

void LevelUpChestManager::Describe(Schema<LevelUpChestManager>& schema) {
    NUVI_FIELDS(schema, BgSource, ChestAnim, CoinText, FlyCoin, ImgFood, FoodList, FlyFood, LuckySpin, ClickCardButton,
                Bgs);
    NUVI_OPERATIONS(schema, Click, SetClick, Speedup, CollectCoins, CollectFood, CollectLuckySpin);
}

void LevelUpChestManager::OnEnable() {
    Step = 0;
    CanClick = false;
    SetBgSource(true);
    // A chest whose coins and food were paid before the game stopped opens on its wheel; a stored stage out of its
    // range is taken as the nearer one.
    if (std::clamp(Saves().GetInt(LevelManager::kChestDueKey), LevelManager::kChestDue, LevelManager::kWheelDue) ==
        LevelManager::kWheelDue) {
        // With all steps counted as done, Click cannot start another one.
        Step = kSteps;
        CollectLuckySpin();
        return;
    }
    ClickCardButton->SetActive(true);
    GenerateCoin();
    GenerateFood();
    // The coins show from the start: they are hers, and held due in the purse until their flight takes them over.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, FlyCoin->HowMuchPrefabs));
    PrefsSave::PromiseCoins(shownAsWon_);
    // From here on, a chest that is opened again goes straight to the wheel.
    Saves().SetInt(LevelManager::kChestDueKey, LevelManager::kWheelDue);
}

void LevelUpChestManager::GenerateCoin() {
    // Level 10 gives 300 coins, level 11 gives 400 and level 21 gives 500.
    FlyCoin->HowMuchPrefabs = LevelManager::Level <= 10 ? 300 : LevelManager::Level <= 20 ? 400 : 500;
    CoinText->text = std::to_string(FlyCoin->HowMuchPrefabs);
}

void LevelUpChestManager::GenerateFood() {
    const std::vector<int> foods = FoodList->EverydayFoods();
    const int won = foods.at(Random::Range(0, static_cast<int>(foods.size())));
    ImgFood->sprite = FlyFood->icon = FoodList->FoodCollection.at(won).Spritee.front();
    FoodList->BuyElement(won);
}

void LevelUpChestManager::SetBgSource(bool playing) {
    BgSource->volume = playing ? 0 : kMusicVolume;
    // The target mirrors the start: from 0 the volume goes to 0.5, and from 0.5 it goes to 0.
    tween::Value(Owner(), BgSource->volume, kMusicVolume - BgSource->volume, playing ? 0.5f : 0.3f,
                 [this](float volume) { BgSource->volume = volume; });
}

void LevelUpChestManager::Click() {
    if (!CanClick) return Speedup(kHurry);
    if (Step == kSteps) return;
    // Taps only hurry the animation until it calls SetClick(true).
    CanClick = false;
    ChestAnim->Play(StepState(++Step));
}

void LevelUpChestManager::CollectCoins() {
    // Setting the amount to zero keeps a repeated event from handing over the same coins twice.
    PrefsSave::HandOverPromise(std::exchange(shownAsWon_, 0));
    FlyCoin->Owner().SetActive(true);
}
void LevelUpChestManager::CollectFood() { FlyFood->Fly(1); }

void LevelUpChestManager::CollectLuckySpin() {
    LuckySpin->SetActive(true);
    ClickCardButton->SetActive(false);
    // A hurried step may arrive here at 100 times the normal speed.
    Speedup(1);
}

Sequence LevelUpChestManager::Close() {
    co_await Seconds(0.2f);
    Bgs->Play("Exit");
    SetBgSource(false);
    co_await Seconds(0.6f);
    LuckySpin->SetActive(false);
    Speedup(1);
    house::Level().EDLevelUpChest(false);
    house::Rooms().Collect50KPanelED(true);
}

}  // namespace nuvi
