#include "house/bonus/collect_50k.h"
#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kPotionPrice = 150;
constexpr float kPotionEnergy = 50;
/// The special outfits that the promo button advertises.
constexpr std::array kPromoOutfits{3, 4, 6, 7, 8, 9, 10};

}  // namespace

void UIManager::MiniGameED(bool open) {
    if (open) {
        miniGamesOpening_ = Start(OpenMiniGames());
    } else {
        Start(CloseMiniGames());
    }
}

Sequence UIManager::OpenMiniGames() {
    co_await Seconds(0.2f);
    // A quick finger may have opened a side room meanwhile, which the panel's close would hand back to the house.
    if (EnumControl::CurrectState == EnumControl::What::OtherRoom || Scenes::Count() > 1) co_return;
    OpenPanel(MiniGamePanel);
    SetModal(true);
    Saves().SetInt(key::kMiniGame, 1);
    co_await Seconds(1);
    house::Rooms().SetTutorialFinish(0);
}

Sequence UIManager::CloseMiniGames() {
    co_await CloseModal(MiniGamePanel, 0);
    Saves().SetInt(key::kMiniGame, 0);
    Stop(miniGamesOpening_);
}

void UIManager::SleepPanelED(bool open) {
    if (open && InUI) return;
    SetModal(open, Reach::FlagOnly);
    if (open) return OpenPanel(SleepPanel);
    Start(ClosePanel(SleepPanel, Seconds(0.5f)));
}

void UIManager::SleepPanelMiniGameBuyPotion(int price) {
    if (!IsOpen(SleepPanel) || !PrefsSave::TrySpendCoins(price)) return;
    SleepPanelED(false);
    CollectPotion();
}

void UIManager::CheckPotionButton() {
    if (!TutorialIsDone()) return;
    const auto& [forCoins, forVideo] = CaseWhatPotion;
    forCoins->Parent()->SetActive(house::Needs().Of(Need::Energy) <= ValueManager::kLow);
    forCoins->SetActive(!Ads::IHaveWW);
    forVideo->SetActive(Ads::IHaveWW);
}

void UIManager::AdSleepPotion(bool withCoins) {
    // The top bar still shows for a moment while a scene opens over it.
    if (InUI) return;
    if (!withCoins) return Ads::ShowVideo("SleepPotionAd");
    if (PrefsSave::TrySpendCoins(kPotionPrice)) CollectPotion();
}

void UIManager::CollectPotion() {
    house::Needs().AddToRoomx(kPotionEnergy, Need::Energy);
    // As after a meal: a cloud that asked for sleep asks no more.
    house::Clouds().RemoveClouds();
    CaseWhatPotion[0]->Parent()->SetActive(false);
    CreateParticlePotion();
    house::Heroine().PlayAnim("Potion");
    PlaySound(Sound::ItemBought);
}

void UIManager::SetDeepLink(int howmuch) {
    // A panel that is up, as this link's own, keeps the coins that it shows.
    if (!TutorialIsDone() || !house::IsFree()) return;
    DeeplinkPanel->StartCoins = howmuch;
    EDDeeplinkPanel(true);
}

void UIManager::EDDeeplinkPanel(bool open) {
    if (!open) {
        Start(CloseDeepLink());
    } else if (TutorialIsDone() && house::IsFree()) {
        // Coins that a panel showed before the game last stopped, and that she has not taken, come first: a link
        // that came since waits for its own panel.
        const int due = Saves().GetInt(key::kLinkCoinsToCollect);
        if (due > 0) DeeplinkPanel->StartCoins = due;
        linkShown_ = Ads::DeeplinksCome - (due > 0 && Ads::DeeplinksCome > 0 ? 1 : 0);
        SetModal(true);
        PlaySound(Sound::RewardPanel);
        OpenPanel(DeeplinkPanel->Owner());
        // Shown, it is the child's: a kill or a quit before she collects it leaves it for the next launch.
        Saves().SetInt(key::kLinkCoinsToCollect, DeeplinkPanel->StartCoins);
    }
}

Sequence UIManager::CloseDeepLink() {
    // A link that came while this one was shown waits for its own panel.
    if (*Ads::DeeplinksCome == linkShown_) Ads::Deeplink = false;
    co_await ClosePanel(DeeplinkPanel->Owner(), Seconds(0.5f));
    SetModal(false);
    Ads::Flurry("DeepLink:Coins");
}

void UIManager::CollectWVDeepLink() { DeeplinkPanel->CollectWVReward(); }

void UIManager::CheckPromo() {
    if (!ButtonPromo) return;
    ButtonPromo->SetActive(std::ranges::any_of(kPromoOutfits, [](int outfit) {
        return !ChangeItemsScriptable::IsBuyed(RoomId::Wardrobe, wardrobe::kSpecial, outfit);
    }));
}

}  // namespace nuvi
