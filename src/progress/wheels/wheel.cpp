/*
 * Runs a prize wheel from its opening to the moment the prize is held up. WaitSpin settles the
 * stopping place before anything turns, and Spin then plays for a fixed time, so the animation has
 * no say in the prize. StopAt keeps the face's angle, the place and the winning row in step. A
 * subclass gives rows their meaning through PrizeOf, can replace the draw in OnOpen, which
 * therefore runs last, and takes over in OnStopped.
 */
#include "progress/wheels/wheel.h"

#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/fly/fly_elements_control.h"
#include "services/panel.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kSectorDegrees = 360.0f / Wheel::kRows;
constexpr float kSlowestSpeed = 0.15f;

}  // namespace

void Wheel::Describe(Schema<Wheel>& schema) {
    NUVI_FIELDS(schema, SpinnerPanel, Rotate, RotateControl, SpinBttn, ListWhatGet, sectors, FoodCollection, Particle,
                CoinFly, FoodFly, WonPrize);
    NUVI_OPERATIONS(schema, SpinnerED, SpinIt, CollectFood, CollectWard);
}

Sequence Wheel::WaitSpin(bool open) {
    if (!open) {
        co_await ClosePanel(SpinnerPanel, Seconds(0.7f));
        UIManager::SetModal(false);
        PlaySound(Sound::Click);
        co_return;
    }
    UIManager::SetModal(true);
    OpenPanel(SpinnerPanel);
    SpinBttn->SetActive(true);
    Particle->SetActive(false);
    WonPrize->SetActive(false);
    // A slowing left from an earlier spin would go on overwriting the speed after it is set back
    // to 1.
    slowing_.Cancel();
    Rotate->speed = 1;
    spun_ = false;
    ShowPrizes();
    SetRotateControl();
    OnOpen();
}

void Wheel::ShowPrizes() {
    for (int row = 0; row < kRows; ++row) ShowPrize(*sectors[row], PrizeOf(ListWhatGet[row]));
}

// A prize of 50 coins shown twice over reads "100", while a food reads "×2", or nothing when given
// once. The product is taken in 64 bits, so it cannot overflow an int on the way.
void Wheel::ShowPrize(Object& where, const Prize& prize, int times) const {
    where.GetInTree<Image>()->sprite = prize.picture ? prize.picture : LoadAsset<Sprite>("prop/coin");
    where.GetInTree<Text>()->text = !prize.picture ? std::to_string(SaturatingSum(int64_t{times} * prize.coins, 0))
                                    : times > 1    ? "×" + std::to_string(times)
                                                   : "";
}

void Wheel::SetRotateControl() { StopAt(Random::Range(0, kRows - 1)); }

void Wheel::StopAt(int place) {
    stopPlace_ = place;
    RotateControl->SetLocalEuler({0, 0, kSectorDegrees * static_cast<float>(place)});
    // The row is one behind the place: place 0 wins row 7, place 3 wins row 2 at 135 degrees, and
    // place 7 would win row 6.
    WhatCollect = (place + kRows - 1) % kRows;
}

void Wheel::HoldTurn(const char* key) {
    if (Saves().Has(key)) StopAt(std::clamp(Saves().GetInt(key), 0, kRows - 1));
    Saves().SetInt(key, StopPlace());
}

void Wheel::OweTurn(const char* key) {
    if (!Saves().Has(key)) Saves().SetInt(key, Random::Range(0, kRows - 1));
}

void Wheel::SpinIt() {
    // The flag starts out true and opening clears it, so a tap before the first opening, or a
    // second tap, does nothing.
    if (!std::exchange(spun_, true)) Start(Spin());
}

Sequence Wheel::Spin() {
    PlaySound(Sound::Wheel);
    Particle->SetActive(true);
    co_await Seconds(0.15f);
    Rotate->Play("Loop");
    SpinBttn->SetActive(false);
    // The slowing takes 2.6 of the 3.5 seconds waited below, so the wheel creeps at its slowest
    // speed for about the last 0.9.
    slowing_ =
        tween::Value(Owner(), Rotate->speed, kSlowestSpeed, 2.6f, [this](float speed) { Rotate->speed = speed; });
    co_await Seconds(3.5f);
    PlaySound(Sound::Unlock);
    tween::Punch(sectors[WhatCollect], 1.5f, 1);
    ShowPrize(*WonPrize->Find("Won"), PrizeOf(Won()));
    WonPrize->SetActive(true);
    co_await OnStopped();
}

void Wheel::ShowOff(const Prize& prize, int times) {
    // A flight of coins pays one more than it carries, so a prize of nothing flies nothing.
    if (!prize.picture && prize.coins == 0) return;
    ShowPrize(*WonPrize->Find("Won"), prize, times);
    FoodFly->icon = prize.picture;
    prize.picture ? FoodFly->Fly(times) : CoinFly->Fly(times * prize.coins);
}

}  // namespace nuvi
