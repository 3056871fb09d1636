/*
 * Each check waits a few seconds and only then judges the moment, so the house may have changed
 * since the call. A passed check picks a lacking outfit and opens the panel; `Collect` later reads
 * the same pick from `Choice` to grant it. `Called` keeps checks from overlapping, while
 * `Ads::CalledSpecialVideo` ends them once the panel has opened.
 */
#include "house/offer/special_outfit_video_manager.h"

#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/panel.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kCheckSeconds = 5;
constexpr float kPlaySecondsBeforeOffer = 80;

}  // namespace

void SpecialOutfitVideoManager::Describe(Schema<SpecialOutfitVideoManager>& schema) {
    NUVI_FIELDS(schema, Panel, ImgToSet, Specials, ListOfBuy, SetTimeStart);
    NUVI_OPERATIONS(schema, CheckSpecialWV, EDPanel, WatchVideo, CollectVideo);
}

void SpecialOutfitVideoManager::CheckSpecialWV() {
    if (!Ads::HighIHaveWW || Called) return;
    if (SetTimeStart) TimeStart = Time::Elapsed();
    Start(CheckList());
}

Sequence SpecialOutfitVideoManager::CheckList() {
    if (Ads::Deeplink || Ads::CalledSpecialVideo) co_return;
    // Held only across the wait: a second call during it is dropped, and one after it may try
    // again.
    Called = true;
    co_await Seconds(kCheckSeconds);
    Called = false;
    if (Time::Elapsed() - TimeStart <= kPlaySecondsBeforeOffer) co_return;
    // The make-up room and the playground leave the house's place as it is, and the offer's wardrobe would open
    // under them.
    if (TutorialIsDone() && house::IsFree() && !UIManager::InUI && Scenes::Count() == 1) {
        Offer();
    } else {
        log::Debug("No outfit offer while the house is busy");
    }
}

void SpecialOutfitVideoManager::Offer() {
    // Holds positions, not outfit numbers. With `ListOfBuy` {4, 7, 9} and only 7 owned it is {0,
    // 2}; a pick of 2 shows `Specials[2]` and grants outfit 9. `ListOfBuy` must be at least as
    // long as `Specials`, or `at` throws.
    std::vector<int> lacking;
    for (int i = 0; i < std::ssize(Specials); ++i) {
        if (!ChangeItemsScriptable::IsBuyed(RoomId::Wardrobe, wardrobe::kSpecial, ListOfBuy.at(i)))
            lacking.push_back(i);
    }
    if (lacking.empty()) return;
    Choice = Random::Pick(lacking);
    ImgToSet->sprite = Specials[Choice];
    EDPanel(true);
    // Set only after the panel opens, so a busy house or a full collection does not use up the
    // offer.
    Ads::CalledSpecialVideo = true;
}

void SpecialOutfitVideoManager::EDPanel(bool open) {
    EnumControl::CurrectState = open ? EnumControl::What::UI : EnumControl::What::None;
    if (open) {
        OpenPanel(Panel);
    } else {
        Start(ClosePanel(Panel, Seconds(0.5f)));
    }
}

void SpecialOutfitVideoManager::WatchVideo() { Ads::HighShowVideo("SpecialOutfitBuy"); }

Sequence SpecialOutfitVideoManager::Collect() {
    const int outfit = ListOfBuy.at(Choice);
    // The video was watched for it: the outfit is hers at once, before the wardrobe comes to show it.
    ChangeItemsScriptable::BuyIt(RoomId::Wardrobe, wardrobe::kSpecial, outfit);
    PlaySound(Sound::StickerBought, 0.9f);
    EDPanel(false);
    co_await Seconds(0.3f);
    house::Rooms().EnterWard();
    co_await Seconds(0.2f);
    house::Rooms().ShowSpecialOutfit(outfit);
}

}  // namespace nuvi
