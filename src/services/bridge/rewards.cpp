#include "services/bridge/rewards.h"

#include "activities/bed/bedroom_control.h"
#include "activities/cooking/cooking.h"
#include "activities/kitchen/food_manager.h"
#include "activities/make_up/make_up.h"
#include "activities/playground/garden.h"
#include "colouring/map/picker.h"
#include "house/control_scripts.h"
#include "house/pets/pet_select_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "minigames/frame/mini_game_control.h"
#include "progress/offer/special_outfit_video_manager.h"
#include "progress/promo/promo_manager.h"
#include "progress/stickers/sticker_main_manager.h"
#include "progress/wheels/spinner_control.h"

namespace nuvi {
namespace {

/// For each key, a call that grants its reward and tells whether the owner was there.
using RewardTable = std::map<std::string_view, bool (*)()>;

template <class Owner, class Reward, class... Args>
bool Grant(Ref<Owner> owner, Reward reward, Args... arguments) {
    if (!owner) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<Reward, Owner&, Args...>, Sequence>) {
        owner->Start(std::invoke(reward, *owner, arguments...));
    } else {
        std::invoke(reward, *owner, arguments...);
    }
    return true;
}

template <class Manager>
Ref<Manager> InHouse(Ref<Manager> ControlScripts::*manager) {
    return ControlScripts::instance ? (*ControlScripts::instance).*manager : nullptr;
}

// clang-format off
const RewardTable kRewards{
    {"FoodWV", [] { return Grant(FoodManager::instance, &FoodManager::GetFoodWW); }},
    {"WVSuperMarket", [] { return Grant(FoodManager::instance, &FoodManager::WatchVideoFoodReward, *FoodManager::WhichFoodNum); }},
    {"GardenSkip", [] { return Grant(GardenManager::instance, &GardenManager::CollectSkip); }},
    {"Cooking", [] { return Grant(CookingManager::instance, &CookingManager::ContinueIt); }},
    {"SkipSleep", [] { return Grant(BedroomControl::instance, &BedroomControl::CollectSkipSleep); }},
    {"AssetBuyOnVideo", [] { return Grant(InHouse(&ControlScripts::RoomManager), &RoomManager::CollectWatchVideoAsset); }},
    {"MakeUp", [] { return Grant(MakeUpManagerNew::instance, &MakeUpManagerNew::CollectWV); }},
    {"DrawPaintingUnlock", [] { return Grant(LevelClassesControlManager::instance, &LevelClassesControlManager::RewardAd); }},
    {"PetSelectTryIt", [] { return Grant(PetSelectManager::instance, &PetSelectManager::TryIt); }},
    {"MiniGame", [] { return Grant(MiniGameControl::instance, &MiniGameControl::CollectContinue); }},
    {"DoubleCoins", [] { return Grant(MiniGameControl::instance, &MiniGameControl::RewardDoubleCoins); }},
    {"SleepPotionAd", [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectPotion); }},
    {"DailyDouble", [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectDoubleWVDaily); }},
    {"PromoFood", [] { PromoManager::CollectPromoFood(); return true; }},
    {"PromoPotion", [] { PromoManager::CollectPromoPotion(PromoManager::PromoCodeReturn); return true; }},
    {"PromoSoap", [] { PromoManager::CollectPromoSoap(PromoManager::PromoCodeReturn); return true; }},
    {"WWSticker", [] { return Grant(StickerMainManager::instance, &StickerMainManager::CollectStickers, 0); }},
    {"VideoBuyOneSticker", [] { return Grant(StickerMainManager::instance, &StickerMainManager::RewardVideoBuyOneSticker); }},
    {"Gift", [] { return Grant(SpinnerControl::instance, &SpinnerControl::WaitSpin, true); }},
    {"SpinnerDouble", [] { return Grant(SpinnerControl::instance, &SpinnerControl::CollectCallIt, true); }},
    {"WatchVideoToPlayAgainRoullete", [] { return Grant(SpinnerControl::instance, &SpinnerControl::WaitRewardWatchVideoToSpinAgain); }},
    {"WVMultiplyCoins", [] { return Grant(InHouse(&ControlScripts::RoomManager), &RoomManager::CollectVW50kPanel); }},
    {"WVMultiplyCoinsDeepLink", [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectWVDeepLink); }},
};

const RewardTable kHighRewards{
    {"SpecialOutfitBuy", [] { return ControlScripts::instance && Grant(house::Ui().SpecialOutfitVideoMng, &SpecialOutfitVideoManager::Collect); }},
};
// clang-format on

RewardOutcome GrantFrom(const RewardTable& table, const std::string& key) {
    const auto row = table.find(key);
    if (row == table.end()) return RewardOutcome::UnknownKey;
    return row->second() ? RewardOutcome::Granted : RewardOutcome::OwnerGone;
}

}  // namespace

RewardOutcome GrantReward(const std::string& key) { return GrantFrom(kRewards, key); }
RewardOutcome GrantHighReward(const std::string& key) { return GrantFrom(kHighRewards, key); }

}  // namespace nuvi
