/*
 * Runs the daily bonus panel from opening to payout. Enabling it arms `waiting_` and starts
 * SetDay, which fills in the pictures and amounts and then settles which buttons show. CollectIt
 * claims the reward through TakeReward, flies the coins and closes the panel. Day, HowMuchCollect
 * and diamonds are read as they stand, so they must be set before the panel is enabled.
 */
#include "house/daily/daily_bonus_control.h"

#include "house/control_scripts.h"
#include "house/ui/ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/fly/fly_elements_control.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

// Child positions inside a day's cell, counted from 0; the order of the children in the scene must
// match.
enum CellChild { kReward, kReached, kName, kToCome };

// Waits 0.2 seconds after asking, with no promise that a video has come, so SetDay reads IHaveWW
// again afterwards.
Sequence AskForVideo() {
    if (Ads::IHaveWW) co_return;
    Ads::HaveWW();
    co_await Seconds(0.2f);
}

}  // namespace

void DailyBonusControl::Describe(Schema<DailyBonusControl>& schema) {
    NUVI_FIELDS(schema, PositionDay, List, WhatGet, HowMuchCollectText, TextDay, diamondsText, WatchVideoButton,
                NoWVBttn, CollectBttn, ListOfDays, ListOfColors, CoinFly);
    NUVI_OPERATIONS(schema, SetDay, MoveDay, WVDailyDouble, CollectIt);
}

void DailyBonusControl::OnEnable() {
    waiting_ = true;
    Start(SetDay());
}

void DailyBonusControl::SetInteractable(bool interactable) {
    for (const Ref<Button>& button : {WatchVideoButton, NoWVBttn, CollectBttn}) button->interactable = interactable;
}

Sequence DailyBonusControl::SetDay() {
    List->SetLocalPosition({0, 68, 0});
    SetInteractable(true);
    // The checked at() throws here for a Day outside the list, before the unchecked
    // ListOfDays[Day] further down is reached.
    WhatGet->sprite = ListOfDays.at(Day)->Child(kReward)->Get<Image>()->sprite;
    HowMuchCollectText->text = fmt::format("x{}", HowMuchCollect);
    diamondsText->text = fmt::format("x{}", diamonds);
    diamondsText->Owner().Parent()->SetActive(diamonds > 0);
    SetColorTextAndCollect();
    co_await NextFrame();  // The cells take their names from the language file as they are shown.
    TextDay->text = ListOfDays[Day]->Child(kName)->Get<Text>()->text;
    co_await AskForVideo();
    WatchVideoButton->Owner().SetActive(Ads::IHaveWW);
    CollectBttn->Owner().SetActive(true);
}

void DailyBonusControl::SetColorTextAndCollect() {
    for (int day = 0; day < std::ssize(ListOfDays); ++day) {
        const Object& cell = *ListOfDays[day];
        const bool reached = day <= Day;
        cell.Child(kReached)->SetActive(reached);
        cell.Child(kToCome)->SetActive(!reached);
        Text& name = *cell.Child(kName)->Get<Text>();
        // The flag serves as the index: 0 for a day to come, 1 for one reached. With Day at 2,
        // cells 0 to 2 are reached and cell 3 is to come.
        name.color = ListOfColors[reached];
        name.outline = reached ? 5 : 0;
    }
}

void DailyBonusControl::MoveDay() {
    const auto steps = static_cast<float>(Day);
    // The slide takes 0.3 seconds a step, held between 0.3 and 1.5: day 0 takes 0.3, day 3 takes
    // 0.9, day 5 and later 1.5.
    tween::MoveLocal(List, Axis::X, PositionDay * steps, std::clamp(steps * 0.3f, 0.3f, 1.5f), Ease::InOutSine);
}

// Pays nothing itself: the reward registered under this name leads to
// UIManager::CollectDoubleWVDaily.
void DailyBonusControl::WVDailyDouble() { Ads::ShowVideo("DailyDouble"); }

bool DailyBonusControl::TakeReward() {
    // Reads and clears the flag in one step, so a second claim gets false until OnEnable arms it
    // again.
    if (!std::exchange(waiting_, false)) return false;
    // The coins go to the purse or to a flight that holds them due in this same frame.
    Saves().Delete(key::kDailyToCollect);
    PrefsSave::AdDiamonds(diamonds);
    SetInteractable(false);
    return true;
}

Sequence DailyBonusControl::CollectIt(bool watchvideo) {
    if (!TakeReward()) co_return;
    const int Multi = watchvideo ? 2 : 1;
    // The product is formed in 64 bits, where twice any int fits, before it is brought back to
    // int.
    const int coins = SaturatingSum(int64_t{Multi} * HowMuchCollect, 0);
    // Doubled, the day shows the coins that it pays, as the wheels and the bonus coins do.
    HowMuchCollectText->text = fmt::format("x{}", coins);
    PlaySound(Sound::Unlock);
    CoinFly->Fly(coins);
    // Asks for another video if none is ready. The panel therefore closes about 1.85 seconds after
    // the claim, or 2.05 when this has to wait.
    co_await AskForVideo();
    co_await Seconds(0.15f);
    SetActive({WatchVideoButton->Owner(), CollectBttn->Owner()}, false);
    co_await Seconds(1.7f);
    house::Ui().EDDaily(false);
}

}  // namespace nuvi
