#include "progress/wheels/spinner_control.h"

#include "house/control_scripts.h"
#include "house/items/catalogue.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "progress/level/level_up_chest_manager.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/instance.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr int kCoinRow = 0;
constexpr int kFoodRow = 2;
constexpr int kCoinsForNoItem = 250;
constexpr float kShowOffSeconds = 1.8f;
/// Where the house wheel's shown and uncollected turn stops.
constexpr auto kTurnDue = "WheelTurnToCollect";
/// The same for the level-up chest's wheel.
constexpr auto kChestTurnDue = "ChestWheelTurnToCollect";
constexpr float kOfferAgainAfter = 0.5f;

/// The chest's rows name a room of the house, up to the wardrobe; any other row pays nothing.
bool NamesARoom(const Collection& row) { return row.What >= 0 && row.What <= static_cast<int>(RoomId::Wardrobe); }

int NextItem(const Collection& row) {
    return ChangeItemsScriptable::WhatsFree(static_cast<RoomId>(row.What), row.HowMuch);
}

}  // namespace

void SpinnerControl::Describe(Schema<SpinnerControl>& schema) {
    schema.Inherit<Wheel>();
    NUVI_FIELDS(schema, CollectButton, DoubleButton);
    NUVI_OPERATIONS(schema, WVDouble, CollectCallIt, RewardWatchVideoToSpinAgain);
}

void SpinnerControl::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    video_rewards::Register("Gift", this,
                            [] { return video_rewards::Grant(instance, &SpinnerControl::WaitSpin, true); });
    video_rewards::Register("SpinnerDouble", this,
                            [] { return video_rewards::Grant(instance, &SpinnerControl::CollectCallIt, true); });
    video_rewards::Register("WatchVideoToPlayAgainRoullete", this, [] {
        return video_rewards::Grant(instance, &SpinnerControl::WaitRewardWatchVideoToSpinAgain);
    });
}

void SpinnerControl::OnDestroy() { video_rewards::Withdraw(this); }

Wheel::Prize SpinnerControl::PrizeOf(const Collection& row) const {
    if (row.What == kFoodRow) return {FoodCollection->FoodCollection.at(row.HowMuch).Spritee.front()};
    return {.coins = row.What == kCoinRow ? row.HowMuch : 0};
}

void SpinnerControl::OnStart() {
    if (Saves().Has(kTurnDue) && TutorialIsDone()) Start(OfferDueTurn());
}

Sequence SpinnerControl::OfferDueTurn() {
    // A turn that was shown and not collected when the game last stopped is offered again as soon as the house is
    // free, also after what the start opened over it, such as the day's bonus: else the next spin of this run took it.
    do {
        co_await Seconds(kOfferAgainAfter);
    } while (!house::IsFree() || Scenes::Count() > 1 || ValueManager::IsSleeping);
    if (Saves().Has(kTurnDue) && !SpinnerPanel->ActiveSelf()) SpinnerED(true);
}

void SpinnerControl::OnOpen() {
    prizeWaiting_ = false;
    SetActive({DoubleButton, CollectButton}, false);
    HoldTurn(kTurnDue);
}

Sequence SpinnerControl::OnStopped() {
    prizeWaiting_ = true;
    co_await Seconds(0.2f);
    DoubleButton->SetActive(Ads::IHaveWW);
    co_await Seconds(1);
    CollectButton->SetActive(prizeWaiting_);
}

void SpinnerControl::WVDouble() { Ads::ShowVideo("SpinnerDouble"); }

void SpinnerControl::CollectCallIt(bool watchvideo) {
    if (!std::exchange(prizeWaiting_, false)) return;
    // The food is stored and the coins' flight holds them due in this same frame.
    Saves().Delete(kTurnDue);
    SetActive({DoubleButton, CollectButton}, false);
    const int Multiply = watchvideo ? 2 : 1;
    for (int unit = 0; unit < Multiply && Won().What == kFoodRow; ++unit) CollectFood(Won().HowMuch);
    ShowOff(PrizeOf(Won()), Multiply);
    After(Seconds(kShowOffSeconds), [this] { SpinnerED(false); });
}

Sequence SpinnerControl::WaitRewardWatchVideoToSpinAgain() {
    // The video has been watched: the turn that it gave is due before the wheel comes up.
    OweTurn(kTurnDue);
    UIManager::SetModal(false);
    Ads::Flurry("SpinAgainVideo");
    co_await Seconds(0.5f);
    co_await WaitSpin(true);
}

void SpinnerControl1::Describe(Schema<SpinnerControl1>& schema) {
    schema.Inherit<Wheel>();
    NUVI_FIELDS(schema, LevelUpChestMng);
}

Wheel::Prize SpinnerControl1::PrizeOf(const Collection& row) const {
    if (!NamesARoom(row)) return {};
    const int item = NextItem(row);
    if (item == -1) return {.coins = kCoinsForNoItem};
    return {ChangeItemsScriptable::WhatSprite(static_cast<RoomId>(row.What), row.HowMuch, item)};
}

void SpinnerControl1::OnOpen() { HoldTurn(kChestTurnDue); }

Sequence SpinnerControl1::OnStopped() {
    co_await Seconds(0.4f);
    ShowOff(PrizeOf(Won()), 1);
    if (const int item = NamesARoom(Won()) ? NextItem(Won()) : -1; item != -1)
        ChangeItemsScriptable::BuyIt(static_cast<RoomId>(Won().What), Won().HowMuch, item);
    // The item is owned, or the coins' flight holds them due, in this same frame: the chest has paid all.
    Saves().Delete(kChestTurnDue);
    Saves().Delete(LevelManager::kChestDueKey);
    co_await Seconds(kShowOffSeconds);
    LevelUpChestMng->CloseMe();
    co_await WaitSpin(false);
}

}  // namespace nuvi
