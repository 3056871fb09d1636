/*
 * Keeps coins and diamonds in the preference store: a change reads the balance, adds within
 * limits, writes it back and refreshes the counters of the current wallet, if there is one. Coins
 * shown as won but still on their way stand under a key of their own. They are promised first,
 * then move to the balance as they arrive, or are paid in one sum at the next launch. The
 * component also runs the welcome of a first launch and leads to the level map.
 */
#include "services/prefs_save.h"

#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/ui/refusal.h"
#include "platform/ui/text.h"
#include "services/enum_control.h"
#include "services/house_link.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sound_manager.h"

namespace nuvi {
namespace {

constexpr auto kCoinsKey = "Coins";
constexpr auto kDiamondsKey = "Diamonds";
constexpr int kFirstDiamonds = 500;
constexpr auto kPromisedKey = "CoinsOnTheirWay";

}  // namespace

void PrefsSave::Describe(Schema<PrefsSave>& schema) {
    NUVI_FIELDS(schema, CoinCount, DiamondCount, WelcomePanel, DontDestroyOnLoadGameobject);
    NUVI_OPERATIONS(schema, AdCoins, AdDiamonds, DestroyMe, GoToMapLevel);
}

int PrefsSave::Coins() { return std::max(Prefs().GetInt(kCoinsKey), 0); }
int PrefsSave::Diamonds() { return std::max(Prefs().GetInt(kDiamondsKey, kFirstDiamonds), 0); }
bool PrefsSave::IsSound() { return SwitchIsOn(key::kIsSound); }

void PrefsSave::AdCoins(int amount) {
    // The sum stops at the largest `int`, and taking 80 from 50 leaves 0, not -30.
    Prefs().SetInt(kCoinsKey, std::max(SaturatingSum(Coins(), amount), 0));
    ShowBalance();
}

void PrefsSave::AdDiamonds(int amount) {
    Prefs().SetInt(kDiamondsKey, std::max(SaturatingSum(Diamonds(), amount), 0));
    ShowBalance();
}

void PrefsSave::PromiseCoins(int amount) {
    if (amount > 0) Prefs().SetInt(kPromisedKey, SaturatingSum(std::max(Prefs().GetInt(kPromisedKey), 0), amount));
}

void PrefsSave::PayPromised(int amount) {
    if (amount <= 0) return;
    // The promise shrinks before the coins are added, so a stop between the two cannot leave them
    // both paid and owed.
    HandOverPromise(amount);
    AdCoins(amount);
}

void PrefsSave::HandOverPromise(int amount) {
    const int promised = std::max(Prefs().GetInt(kPromisedKey), 0);
    // With 30 promised, a payment of 50 clears the promise and no more, while `PayPromised` still
    // adds all 50.
    if (amount > 0 && promised > 0) Prefs().SetInt(kPromisedKey, promised - std::min(amount, promised));
}

void PrefsSave::PayWhatWasLeftDue() {
    const int promised = Prefs().GetInt(kPromisedKey);
    if (!Prefs().Has(kPromisedKey)) return;
    // The key goes before the payment, so a second call finds nothing due.
    Prefs().Delete(kPromisedKey);
    if (promised <= 0) return;
    log::Info("Paying {} coins that were on their way when the game last stopped", promised);
    AdCoins(promised);
}

bool PrefsSave::TrySpendCoins(int price) {
    if (Coins() < price) return Refuse(instance ? instance->CoinCount : Ref<Text>{});
    AdCoins(-price);
    return true;
}

bool PrefsSave::TrySpendDiamonds(int price) {
    if (Diamonds() < price) return Refuse(instance ? instance->DiamondCount : Ref<Text>{});
    AdDiamonds(-price);
    return true;
}

bool PrefsSave::Refuse(const Ref<Text>& counter) {
    const Ref<Object> shaken[] = {counter ? Ref<Object>(counter->Owner()) : Ref<Object>{}};
    ShakeRefused(shaken);
    PlaySound(Sound::Refuse);
    return false;
}

void PrefsSave::ShowBalance() {
    if (!instance) return;
    if (instance->CoinCount) instance->CoinCount->text = std::to_string(Coins());
    if (instance->DiamondCount) instance->DiamondCount->text = std::to_string(Diamonds());
}

void PrefsSave::OnCreate() {
    // The newest wallet takes the place, unlike in `ClaimInstance`, so the counters that are
    // refreshed are its own.
    if (instance) instance->Remove();
    instance = this;
    if (WelcomePanel) {
        WelcomePanel->SetActive(IsFirstLaunch());
        if (IsFirstLaunch()) Start(WaitIntro());
    }
    if (DontDestroyOnLoadGameobject) Owner().KeepAcrossScenes();
}

Sequence PrefsSave::WaitIntro() {
    co_await Seconds(3);
    Scenes::Add(scene::kIntro);
    co_await Seconds(1);
    WelcomePanel->SetActive(false);
}

void PrefsSave::DestroyMe() {
    if (DontDestroyOnLoadGameobject) Owner().Destroy();
}

bool PrefsSave::CanGoToMapLevel() {
    if (HouseLink::Get().InUI() || !TutorialIsDone() || Scenes::IsLoaded(scene::kMapLevel)) return false;
    if (EnumControl::CurrectState == EnumControl::What::Arrang) return false;
    // With the main scene loaded, the map opens only outside the wardrobe and while no other scene
    // is loaded.
    return !Scenes::IsLoaded(scene::kMain) || (LastRoom != RoomId::Wardrobe && Scenes::Count() == 1);
}

void PrefsSave::GoToMapLevel() {
    if (!CanGoToMapLevel()) return;
    PlaySound(Sound::Click);
    Start(WaitMapMap());
}

Sequence PrefsSave::WaitMapMap() {
    // For the first 0.3 s only the flag is set; the interaction state follows just before the map
    // is added.
    HouseLink::Get().SetModal(true, true);
    co_await Seconds(0.3f);
    HouseLink::Get().SetModal(true, false);
    Scenes::Add(scene::kMapLevel);
}

}  // namespace nuvi
