/*
 * Gives out items through the catalogue, at random or for an outfit link, and tracks how much of
 * the promo room is owned. The link's sequence waits, checks that the house can take it, and only
 * then spends the link. Promo progress lives in the prefs: each recorded slot starts a recount,
 * and the flags that this stores decide what is hidden.
 */
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "services/bridge/ads.h"
#include "services/saved.h"

namespace nuvi {
namespace {

using Catalogue = ChangeItemsScriptable;

constexpr int kCountedPromoSlots = 12;
constexpr int kSlotsToHideArrows = 10;
constexpr int kSlotsToHideButton = 11;

/// The promo room skips outfits 10 and 11, and numbers the next four on from 10.
std::optional<int> PromoSlotOf(int outfit) {
    if (outfit == 10 || outfit == 11) return std::nullopt;
    return outfit >= 12 && outfit <= 15 ? outfit - 2 : outfit;
}

}  // namespace

void RoomManager::CollectRoulleteReward(RoomId room, int Class) {
    const int count = std::ssize(Catalogue::ClassOf(room, Class).Items);
    Catalogue::BuyIt(room, Class, Random::Range(0, count));
}

void RoomManager::CollectOutfitDeeplink() {
    // A call while the sequence still runs is dropped, so one link cannot start two gifts.
    if (!IsRunning(outfitLink_)) outfitLink_ = Start(WaitCollectOutfitDeepLink());
}

Sequence RoomManager::WaitCollectOutfitDeepLink() {
    co_await Seconds(0.2f);
    // Leaving here keeps the link's flag set, so the next way into the living room tries again.
    if (!TutorialIsDone() || !house::IsFree() || UIManager::InUI) co_return;
    // Taking the flag spends the link, even if no outfit is left to give.
    if (!std::exchange(*Ads::Deeplink, false)) co_return;
    const int outfit = Catalogue::WhatsFree(RoomId::Wardrobe, wardrobe::kSpecial);
    if (outfit == -1) co_return;
    co_await Seconds(0.1f);
    EnterWard();
    Catalogue::BuyIt(RoomId::Wardrobe, wardrobe::kSpecial, outfit);
    co_await Seconds(0.1f);
    ShowSpecialOutfit(outfit);
    Ads::Flurry2("DeepLink:Outfit", Catalogue::ClassOf(RoomId::Wardrobe, wardrobe::kSpecial).Items[outfit].NameOfAsset);
}

void RoomManager::RecordPromoSlot(int outfit) {
    const std::optional<int> slot = PromoSlotOf(outfit);
    if (!slot) return;
    Prefs().SetInt(key::PromoSlot(*slot), 1);
    Start(WaitCheckIsBuyedAll());
}

Sequence RoomManager::WaitCheckIsBuyedAll() {
    int bought = 0;
    for (int slot = 0; slot < kCountedPromoSlots; ++slot) bought += StoredFlag(Prefs(), key::PromoSlot(slot));
    if (bought >= kSlotsToHideArrows) Prefs().SetInt(key::kPromoArrowOff, 1);
    co_await Seconds(0.3f);
    // Eleven of the twelve counted slots are enough to retire the button; ten only set the arrow
    // flag.
    if (bought < kSlotsToHideButton) co_return;
    Prefs().SetInt(key::kAllPromosBought, 1);
    HideSoldOutPromo();
}

void RoomManager::HideSoldOutPromo() {
    const Ref<Object> button = house::Ui().ButtonPromo;
    if (button && StoredFlag(Prefs(), key::kAllPromosBought)) button->SetActive(false);
}

Sequence RoomManager::OnlyForNuvi2() {
    constexpr auto kMigrated = "OnlyForNuvi2";
    if (Prefs().GetInt(kMigrated) != 0) co_return;
    co_await Seconds(0.5f);
    for (int room = 0; room < kRoomCount; ++room) {
        if (Rooms[room].Assets) Rooms[room].Assets->ReloadFromOldProject(static_cast<RoomId>(room));
    }
    // Written after the last room, so a run that ends midway starts over next time.
    Prefs().SetInt(kMigrated, 1);
}

}  // namespace nuvi
