/*
 * Deals the promo room's two offer cards and gives out what is bought or watched for. A click
 * either spends coins and collects at once, or asks for a video whose registered reward collects
 * later, through the same static methods. What must last until that reward (the pack, the chosen
 * id and the used flag) is therefore kept per run and not in the room, which may have closed by
 * then.
 */
#include "progress/promo/promo_manager.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/items/food_scriptable.h"
#include "house/rooms/room_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kCoinButton = 3, kVideoButton = 4;

Asset<FoodScriptable> Foods() { return LoadAsset<FoodScriptable>("foods"); }

void GiveFood(int id) { Foods()->BuyElement(id); }

const Template& PickCard(const std::vector<Template>& cards, const char* key, bool stored) {
    // The upper bound is one less than the size, but at least 1 so that the range is not empty:
    // four cards give Range(0, 3), and one card gives Range(0, 1).
    if (!stored) Saves().SetInt(key, Random::Range(0, std::max(static_cast<int>(cards.size()) - 1, 1)));
    return cards.at(StoredIndex(Saves(), key, cards.size()));
}

}  // namespace

void PromoManager::Describe(Schema<PromoManager>& schema) {
    NUVI_FIELDS(schema, CaseFor, Class0, Class2);
    NUVI_OPERATIONS(schema, CreateNewList, Close);
}

void PromoManager::RegisterVideoRewards() {
    // Wraps a collector that returns nothing into a reward that reports success.
    const auto paid = [](void (*collect)()) {
        return [collect] {
            collect();
            return true;
        };
    };
    video_rewards::Register("PromoFood", nullptr, paid(&CollectPromoFood));
    // The id is read when the reward is paid, not when it is registered.
    video_rewards::Register("PromoPotion", nullptr, paid([] { CollectPromoPotion(PromoCodeReturn); }));
    video_rewards::Register("PromoSoap", nullptr, paid([] { CollectPromoSoap(PromoCodeReturn); }));
}

void PromoManager::OnCreate() {
    if (!instance) instance = this;
}

void PromoManager::OnStart() {
    house::Heroine().SetPromoCharPos();
    Prefs().SetInt("1stEntryPromo", 1);
}

void PromoManager::CreateNewList(bool stored) {
    // `stored` brings back the same card, but the foods of its pack are drawn anew each time.
    DrawPack(*PickCard(Class0, "FirstClass", stored).Make(CaseFor));
    Cl2 = PickCard(Class2, "SecondClass", stored).Make(CaseFor);
    ShowSecondButtons();
}

void PromoManager::DrawPack(Object& card) {
    std::vector<int>& pack = Pack;
    pack.clear();
    for (int unit = 0; unit < kFoodsInPack; ++unit) {
        // The food is drawn even when the card has no place to show it, so the pack is always
        // full.
        pack.push_back(food::RandomGift());
        if (const Ref<Object> place = card.Find(fmt::format("Goods/Food{}", unit)))
            place->Get<Image>()->sprite = Foods()->FoodCollection.at(pack.back()).Spritee.front();
    }
}

void PromoManager::ShowSecondButtons() {
    // Until a card is used, exactly one of the two buttons shows, chosen by `IHaveWW`.
    Cl2->Child(kCoinButton)->SetActive(!SecondCardUsed && !Ads::IHaveWW);
    Cl2->Child(kVideoButton)->SetActive(!SecondCardUsed && Ads::IHaveWW);
}

void PromoManager::Close() { house::Rooms().GoToPromo(false); }

void PromoManager::MarkTaken() {
    // Set before ShowSecondButtons, which reads it to hide both buttons.
    SecondCardUsed = true;
    // Emptying the reference keeps a later reward from marking this card again.
    if (const Ref<PromoButton> card = std::exchange(PromoButton::watchedFor, {})) card->DisableButtons();
    if (!instance || !instance->Cl2) return;
    instance->ShowSecondButtons();
    PlaySound(Sound::ItemBought);
}

void PromoManager::CollectPromoFood() {
    // Bought or watched for, she gets the foods that the card shows.
    const std::vector<int>& pack = Pack;
    // If the pack is empty because no card was dealt in this run, each missing food is replaced by
    // a random one.
    for (int unit = 0; unit < kFoodsInPack; ++unit) GiveFood(unit < std::ssize(pack) ? pack[unit] : food::RandomGift());
    MarkTaken();
}

void PromoManager::CollectPromoPotion(int id) {
    GiveFood(id);
    MarkTaken();
}

void PromoManager::CollectPromoSoap(int soap) {
    // Soap 2 is stored under "Soap2", the key that PromoButton::OnEnable checks to show it as
    // taken.
    Saves().SetInt(fmt::format("Soap{}", soap), 1);
    MarkTaken();
}

void PromoButton::Describe(Schema<PromoButton>& schema) {
    NUVI_FIELDS(schema, What, WhichOne, Price, PriceText, Buttons, Taken);
    NUVI_OPERATIONS(schema, Click);
}

void PromoButton::OnEnable() {
    PriceText->text = std::to_string(Price);
    After(RealSeconds(0.1f), [this] {
        if (What == "Soap" && StoredFlag(Saves(), fmt::format("Soap{}", WhichOne))) DisableButtons();
    });
}

void PromoButton::Click(bool watchvideo) {
    // An unknown kind stops here, before coins are spent or a video is asked for.
    if (What != "Food" && What != "Potion" && What != "Soap") return;
    if (watchvideo) {
        // A food pack needs no id, since its foods are in `Pack`.
        if (What != "Food") PromoManager::PromoCodeReturn = WhichOne;
        watchedFor = this;
        // The name must match one given in RegisterVideoRewards, such as "PromoSoap".
        return Ads::ShowVideo("Promo" + What);
    }
    if (!PrefsSave::TrySpendCoins(Price)) return;
    // Forgets a card whose video was asked for earlier, so that MarkTaken does not disable it for
    // this purchase.
    watchedFor = {};
    if (What == "Food") PromoManager::CollectPromoFood();
    if (What == "Potion") PromoManager::CollectPromoPotion(WhichOne);
    if (What == "Soap") PromoManager::CollectPromoSoap(WhichOne);
    DisableButtons();
}

void PromoButton::DisableButtons() {
    SetActive(Buttons, false);
    if (Taken) Taken->SetActive(true);
    // The flag is shared, so taking either card also uses up the second card's offer.
    PromoManager::SecondCardUsed = true;
}

}  // namespace nuvi
