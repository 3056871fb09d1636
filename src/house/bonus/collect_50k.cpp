/*
 * Runs one offer of coins from its opening to its payment. `Offer` resets the panel whenever it is
 * enabled. `WVReward` stops the needle, keeps its angle and shows a video, after which
 * `CollectWVReward` pays by that angle; `ClickCollect` pays the plain sum. Both end in `Collect`,
 * which pays once for each offer.
 */
#include "house/bonus/collect_50k.h"

#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/fly/fly_elements_control.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {

void Collect50k::Describe(Schema<Collect50k>& schema) {
    NUVI_FIELDS(schema, DeepLinkPanel, StartCoins, FlyCoin, ParticleClick, HowmuchCollect, DoubleButton, CollectButton,
                CollectNoVWBttn, Slider, Rotator);
    NUVI_OPERATIONS(schema, WVReward, ClickCollect);
}

int Collect50k::MultiplierAt(float degrees) {
    // The bands are tested from the inside out: 10 gives 4, -30 gives 3 and 60 gives 2.
    return IsInRange(degrees, -18, 18) ? 4 : IsInRange(degrees, -47, 47) ? 3 : 2;
}

void Collect50k::HideButtons() {
    SetActive({DoubleButton, CollectButton}, false);
    if (CollectNoVWBttn) CollectNoVWBttn->SetActive(false);
}

Sequence Collect50k::Offer() {
    collected_ = false;
    currentRotation = 0;
    HowmuchCollect->text = std::to_string(StartCoins);
    HideButtons();
    Slider->Owner().SetActive(false);
    // With no video ready, asks once more and allows 0.2 seconds before deciding whether to show
    // the needle.
    if (!Ads::IHaveWW) {
        Ads::HaveWW();
        co_await Seconds(0.2f);
    }
    SetActive({DoubleButton, Slider->Owner()}, Ads::IHaveWW);
    Slider->speed = 1;
    CollectButton->SetActive(true);
}

void Collect50k::WVReward() {
    Slider->speed = 0;
    // Brings the angle into -180 to 180, as `MultiplierAt` expects: 350 becomes -10, which earns
    // 4.
    currentRotation = std::remainder(Rotator->LocalEuler().z, 360.0f);
    Ads::ShowVideo(DeepLinkPanel ? "WVMultiplyCoinsDeepLink" : "WVMultiplyCoins");
}

Sequence Collect50k::Collect(int Multi) {
    // A second tap, or the other button, ends here until the next `Offer`.
    if (std::exchange(collected_, true)) co_return;
    // Multiplied in 64 bits, so a large `StartCoins` cannot overflow before the sum is brought
    // into an `int`.
    const int coins = SaturatingSum(int64_t{Multi} * StartCoins, 0);
    HowmuchCollect->text = std::to_string(coins);
    HideButtons();
    ParticleClick->SetActive(true);
    PlaySound(Sound::CountCoins);
    // The flight holds the coins due from this frame on: only now is the offer used.
    FlyCoin->Fly(coins);
    DeepLinkPanel ? Saves().Delete(key::kLinkCoinsToCollect) : Prefs().SetInt(key::kGiftOffered, 1);
    co_await Seconds(0.7f);
    ParticleClick->SetActive(false);
    co_await Seconds(1);
    DeepLinkPanel ? house::Ui().EDDeeplinkPanel(false) : house::Rooms().Collect50KPanelED(false);
}

}  // namespace nuvi
