/*
 * Runs the bath from its opening until she leaves. The soap and the shower report what they earn
 * to Credit, which keeps a running sum in memory and in the save, and WaitUnload pays that sum
 * into her needs. The other methods treat the bubbles as one group, time the catcher of the drops,
 * and choose which tool blinks.
 */
#include "activities/bath/bathroom.h"

#include "activities/bath/soap.h"
#include "activities/care/washing.h"
#include "house/character/punch_control.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sound_manager.h"

namespace nuvi {
namespace {

constexpr auto kCreditKey = "BathCredit";

}  // namespace

void Bathroom::Describe(Schema<Bathroom>& schema) {
    NUVI_FIELDS(schema, Canvas, ListOfBubbles, CollDestroy, AnimShower);
    NUVI_FIELDS(schema, SoapPrefabs, ListOfColors, Prices, IconSoaps, CaseForSoap, PopUpSoaps, PanelBuy, ImgToSet,
                PriceText);
    NUVI_OPERATIONS(schema, Unload, PopUpPanel, ClickSoap, EDPanelBuy, BuySoap, MoveUpDown);
}

void Bathroom::OnCreate() {
    if (!instance) instance = this;
}

void Bathroom::OnStart() {
    ValueManager::IsInBath = true;
    washing::Begin(Pose::Bath, AnimSet::Bath);
    // The upper end is exclusive, so 19 of the 40 values from -20 to 19 pass, a little under half
    // of the visits.
    if (Random::Range(-20, 20) >= 1) PunchControl::AllColliders = Touchable::HeadOnly;
    house::Heroine().PlayAnim("Bathroom_Iddle", 0);
    SoundManager::instance->PlayBathroom(0, 0);
    StockShop();
    Canvas->SetActive(TutorialIsDone());
    TutorialManager::GoTo(step::kSoap);
}

Sequence Bathroom::WaitUnload(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Reads and clears the flag in one step, so when two unloads are waiting, only the first pays
    // and the second ends here.
    if (!std::exchange(*ValueManager::IsInBath, false)) co_return;
    // The saved copy goes once the sum in memory is about to be paid, or the next launch would pay
    // it again.
    Saves().Delete(kCreditKey);
    if (HowMuchToAdToValue > 0) {
        house::Needs().AddToRoomx(HowMuchToAdToValue, Need::Hygiene);
        house::Needs().SetDirty(false);
    }
    if (PopUpSoaps->IsActive()) UIManager::SetModal(false, UIManager::Reach::FlagOnly);
    washing::End(scene::kBathroom);
    ValueManager::IsFreezed = false;
    TutorialManager::GoTo(step::kOpenTeeth);
}

void Bathroom::Credit(float hygiene) {
    HowMuchToAdToValue += hygiene;
    // Stores the sum and not the addition: 50 and then 20 leave 70 under the key.
    Saves().SetFloat(kCreditKey, HowMuchToAdToValue);
}

float Bathroom::TakeCreditLeftDue() {
    if (!Saves().Has(kCreditKey)) return 0;
    const float credit = Saves().GetFloat(kCreditKey);
    // Deleted before the value is checked, so a credit that is not finite or not above zero is
    // dropped too, and does not come back at each launch.
    Saves().Delete(kCreditKey);
    if (!std::isfinite(credit) || credit <= 0) return 0;
    log::Info("Paying the hygiene of a bath that the game left before Nuvi did: {}", credit);
    return credit;
}

bool Bathroom::CheckBubbles() const {
    return std::ranges::any_of(ListOfBubbles, [](const Ref<Bubble>& bubble) { return bubble->IsShown(); });
}

void Bathroom::EDCollBubblesAll(bool on) {
    for (const Ref<Bubble>& bubble : ListOfBubbles) bubble->Get<Collider>()->SetEnabled(on);
}

void Bathroom::DisableAllNotVisibleColl() {
    for (const Ref<Bubble>& bubble : ListOfBubbles) bubble->SoapMouseUp();
}

void Bathroom::ClickOnBubbles() {
    if (ValueManager::IsFreezed) return;
    for (const Ref<Bubble>& bubble : ListOfBubbles) bubble->ClickOnBubble();
    EDCollBubblesAll(false);
    house::Heroine().PlayAnim("Shower_End");
    house::Heroine().DisableAllPart();
}

void Bathroom::EnableCollDestroyer() {
    // Cancels the switch-off that a release less than a second ago has left waiting, which would
    // otherwise take the catcher away during the new shower.
    Stop(catcherTimer_);
    CollDestroy->SetActive(true);
}

void Bathroom::DisableCollDestroyer() {
    catcherTimer_ = After(Seconds(1), [this] { CollDestroy->SetActive(false); });
}

void Bathroom::CheckBlinkEffectSoap() {
    const bool known = StoredFlag(Prefs(), key::kSoapBlink);
    item->Get<Animator>()->Play(known ? "None" : "Loop");
    if (known) CheckShowerBlink();
}

void Bathroom::CheckShowerBlink() { AnimShower->Play(StoredFlag(Prefs(), key::kShowerBlink) ? "None" : "Loop"); }

}  // namespace nuvi
