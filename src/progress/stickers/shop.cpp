/*
 * Sells stickers for coins or a video, as packs of random draws or as one chosen sticker. Packs
 * store their draws at once through CollectStickers, and the pile shows them at its next rebuild.
 * A single sticker is named by WhichPage and WhichOrder, which must be set before its panel opens,
 * and both ways of paying end in StickChosen. Video rewards come back through the handlers that
 * OnCreate registers under the same names.
 */
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/stickers/sticker_main_manager.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/sound/sounds.h"

namespace nuvi {

void ShopValues::CheckBttns() const {
    if (Bttns.empty()) return;
    Bttns.at(0)->SetActive(!Ads::IHaveWW);
    Bttns.at(1)->SetActive(Ads::IHaveWW);
}

void StickerMainManager::CheckWWBttns() {
    for (const ShopValues& pack : ShopValuess) pack.CheckBttns();
}

Sequence StickerMainManager::WaitStickerShopED(bool open) {
    if (open) {
        if (IsTutorialSticker) co_return;
        InStickerShop = true;
        OpenPanel(StickShopPanel);
        PlaySound(Sound::StickerShop);
        co_return;
    }
    PlaySound(Sound::Close);
    co_await ClosePanel(StickShopPanel, Seconds(0.3f));
    // Read from the panel after the wait, so the flag stays true if the shop was opened again
    // while it closed.
    InStickerShop = IsOpen(StickShopPanel);
    co_await Seconds(1);
    CallOnStart();
}

void StickerMainManager::BuySticker(int pack) {
    if (!PrefsSave::TrySpendCoins(ShopValuess.at(pack).Price)) return;
    CollectStickers(pack);
    Report(fmt::format("Buy Stickers:{}", ShopValuess[pack].HowMuchCollect));
    PlaySound(Sound::StickerBought);
    if (InStickerShop) StickerShopED(false);
}

void StickerMainManager::CollectStickers(int pack) {
    log::Debug("CollectStickers");
    for (int draw = 0; draw < ShopValuess.at(pack).HowMuchCollect; ++draw) AdCardRandom();
    CheckWWBttns();
    // In the shop the rebuild is left to WaitStickerShopED, which does it a second after closing;
    // a reward that comes with the shop closed rebuilds here.
    if (!InStickerShop) CallOnStart();
}

void StickerMainManager::WWSticker() { Ads::ShowVideo("WWSticker"); }

void StickerMainManager::SetPageAndOrderInt(int Page, int Order) {
    WhichPage = Page;
    WhichOrder = Order;
}

void StickerMainManager::StickerDirectlyBuyED(bool open) {
    PlaySound(open ? Sound::Open : Sound::Close);
    BuyStickerDirectlyPanel->SetActive(open);
    if (!open) return;
    UIManager::SetModal(true, UIManager::Reach::FlagOnly);
    ButtonsBuyOneStickerPanel[0]->SetActive(!Ads::IHaveWW);
    ButtonsBuyOneStickerPanel[1]->SetActive(Ads::IHaveWW);
    ImgToSet->sprite = Pages.at(WhichPage)->ListOfStickers.at(WhichOrder)->Picture();
    HowMuchDiamondsToBuy->text = std::to_string(BuyOneStickerPrices.at(WhichPage));
}

void StickerMainManager::StickChosen(const std::string& how) {
    StickPage& page = *Pages.at(WhichPage);
    // Stick stores the flag that RefreshPage counts, so it must come first, or a fourth sticker
    // would not complete the page.
    page.ListOfStickers.at(WhichOrder)->Stick();
    page.RefreshPage();
    StickerDirectlyBuyED(false);
    Report(how + page.NameOfSticker);
}

void StickerMainManager::BuyOneSticker() {
    if (!PrefsSave::TrySpendCoins(BuyOneStickerPrices.at(WhichPage))) return;
    PlaySound(Sound::Coins);
    StickChosen("OneStickerBuyedDirect_");
}

void StickerMainManager::WatchVideoBuyOneSticker() {
    Ads::ShowVideo("VideoBuyOneSticker");
    Report("WatchVideo_BuyOneSticker");
}

void StickerMainManager::RewardVideoBuyOneSticker() { StickChosen("RewardVideoBuyOneSticker_"); }

}  // namespace nuvi
