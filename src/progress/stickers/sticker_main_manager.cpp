/*
 * Opens and leaves the album, draws random stickers and builds the pile of cards. A draw raises a
 * stored count of copies; CallOnStart then clears the pile and makes a card for each copy in the
 * current book, and RefreshCardsInSlot gives the top one its role. Using up a card calls
 * CallOnStart again, so the pile advances by being rebuilt. The tutorial runs on the same path and
 * is stored as done after two used cards.
 */
#include "progress/stickers/sticker_main_manager.h"

#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/stickers/stick_drag.h"
#include "progress/stickers/sticker_keys.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kHappinessFromVisit = 15;
constexpr int kTutorialCards = 2;
/// More than play can give; a larger stored number is damage.
constexpr int kMostPendingDraws = 10;
constexpr int kMostCardsOfOne = 99;

bool TutorialDone() { return StoredFlag(Prefs(), sticker_key::kTutorialDone); }

}  // namespace

void StickerMainManager::Describe(Schema<StickerMainManager>& schema) {
    NUVI_FIELDS(schema, Canv, Pages, CaseFor, PositionsForCards, PrefabCard, PrefabNoCards, PointDuplicate, TextCount,
                FingerTuts, TutorialElementsForDisable, BtnsForED);
    NUVI_FIELDS(schema, PagesObjects, OldAlbum, NewAlbum, Anim, Arrow, BackArrow, GoToNewAlbumFromLastPage,
                GoToOldAlbumFromLastPage, previousPage, nextPage, newAlbumLock, secondBinding);
    NUVI_FIELDS(schema, StickShopPanel, ShopValuess, BuyStickerDirectlyPanel, ButtonsBuyOneStickerPanel, ImgToSet,
                BuyOneStickerPrices, HowMuchDiamondsToBuy);
    NUVI_OPERATIONS(schema, CallOnStart, CreateCard, RefreshCardsInSlot, Exit, EDAll, PagesLR);
    NUVI_OPERATIONS(schema, CheckOnStartSticker, CallToCloseAlbum, ArrowSticker, OpenNewAlbum, CloseNewAlbum,
                    MoveToOldAlbum);
    NUVI_OPERATIONS(schema, StickerShopED, BuySticker, WWSticker, StickerDirectlyBuyED, BuyOneSticker,
                    WatchVideoBuyOneSticker);
}

void StickerMainManager::Report(const std::string& what) { Ads::Flurry2("STICKERS", what); }

void StickerMainManager::CallCoinFly(int coins) { house::Rooms().CallCoinFly(coins); }

void StickerMainManager::PayForCard(int coins, Flight flight) {
    PrefsSave::PromiseCoins(coins);
    if (flight == Flight::Now) CallCoinFly(coins);
    house::Rooms().After(RealSeconds(0.5f), [coins, flight] {
        PrefsSave::PayPromised(coins);
        if (flight == Flight::WithPay) CallCoinFly(coins);
    });
}

bool StickerMainManager::InSecondAlbum() { return StoredFlag(Prefs(), sticker_key::kSecondAlbum); }

void StickerMainManager::OnCreate() {
    if (!instance) instance = this;
    if (instance.Pointer() == this) {
        video_rewards::Register("WWSticker", this,
                                [] { return video_rewards::Grant(instance, &StickerMainManager::CollectStickers, 0); });
        video_rewards::Register("VideoBuyOneSticker", this, [] {
            return video_rewards::Grant(instance, &StickerMainManager::RewardVideoBuyOneSticker);
        });
    }
    if (TutorialDone()) return;
    AdCardRandom();
    // With the card drawn above, this makes the two that TutorialSticker waits for;
    // CheckStickersFromLevel draws it at the opening.
    Prefs().SetInt(sticker_key::kPendingDraws, 1);
    ShowTutorialControls(false);
}

void StickerMainManager::OnDestroy() { video_rewards::Withdraw(this); }

void StickerMainManager::OnEnable() {
    TutCount = 0;
    IsTutorialSticker = !TutorialDone();
    Report(IsTutorialSticker ? "Tutorial" : "Enter Stickers");
    OpenAtFirstPage();
    PlaySound(Sound::AlbumOpen);
    UIManager::SetModal(true, UIManager::Reach::FlagOnly);
    house::Rooms().HUD->SetActive(false);
    house::Needs().AddToRoomx(kHappinessFromVisit, Need::Happiness);
    // The second album announces itself once. After that the child chooses between the two.
    if (!InSecondAlbum() && !StoredFlag(Prefs(), sticker_key::kSecondAlbumSeen)) CheckOnStartSticker();
}

void StickerMainManager::EDAll(bool shown) {
    Canv->Owner().SetActive(shown);
    if (!shown) return;
    // Called by hand, so a showing through here reopens the album in full: draws, pile, happiness
    // and modal flag.
    OnEnable();
    house::Rooms().CaseUp->SetActive(false);
}

Sequence StickerMainManager::WaitExit() {
    // Stays set once the exit has begun, so a second Exit ends here.
    if (std::exchange(called, true)) co_return;
    BeginClosing(Canv->Owner());
    house::Rooms().HUD->SetActive(true);
    co_await Seconds(0.2f);
    house::Rooms().GoToStickers(false);
}

void StickerMainManager::AdCardRandom() {
    // The pages from 10 to 15 are filled only by buying their stickers.
    const int entry = InSecondAlbum() ? Random::Range(16, 24) : Random::Range(0, kSharedPage);
    // The upper bound of Range is excluded: slots 0 to 3, pages 0 to 9 or 16 to 23. The key uses
    // the page's own number, which must match its index, as the pile is read back by index.
    const std::string copies = sticker_key::Copies(Pages.at(entry)->Page, Random::Range(0, StickPage::kSlots));
    Prefs().SetInt(copies, SaturatingSum(Prefs().GetInt(copies), 1));
}

void StickerMainManager::CheckStickersFromLevel() {
    const int pending = StoredCount(Prefs(), sticker_key::kPendingDraws, kMostPendingDraws);
    for (int draw = 0; draw < pending; ++draw) AdCardRandom();
    Prefs().SetInt(sticker_key::kPendingDraws, 0);
}

void StickerMainManager::CallOnStart() {
    // A build still waiting would add its cards to those of the new one.
    Stop(rebuild_);
    rebuild_ = Start(WaitCallOnStart());
}

Sequence StickerMainManager::WaitCallOnStart() {
    CaseFor->DestroyChildren();
    // A card that goes under the finger never hears it lift: its place must not stay lit.
    for (const Ref<StickPage>& page : Pages) {
        for (int slot = 0; slot < StickPage::kSlots; ++slot) page->SetLight(false, slot);
    }
    // Lets the caller finish first: CollectSticker stores the stuck flag after it has asked for
    // the rebuild, and the cards made below must see it.
    co_await RealSeconds(0.1f);
    // Copies of pages outside the current book stay stored. Cards are stacked in page order, so
    // the highest page ends on top: two copies on page 0 and one on page 7 give three cards with
    // page 7's uppermost.
    for (int page = FirstPage(); page <= LastPage(); ++page) {
        Pages[page]->SetAll(page);
        for (int order = 0; order < StickPage::kSlots; ++order) {
            const int copies = StoredCount(Prefs(), sticker_key::Copies(page, order), kMostCardsOfOne);
            for (int left = copies; left > 0; --left) CreateCard(page, order);
        }
    }
    CheckWWBttns();
    Pages[FirstPage()]->Play("OneKeyStart");
    co_await Seconds(0.2f);
    // Until this call no new card is onTop, so none takes a press while the pile is being built.
    RefreshCardsInSlot();
}

void StickerMainManager::CreateCard(int Page, int Card) {
    // Counted before the new card is added: the first card gets place 0, the second 1, the third
    // and later ones 2.
    const Object& place = *PositionsForCards[std::min(CaseFor->ChildCount(), 2)];
    PrefabCard.Make(CaseFor, [&](Object& card) {
        card.SetLocalPosition(place.LocalPosition());
        card.SetLocalRotation(place.LocalRotation());
        // Decided once, as the card is made. Two copies of a missing sticker both start as normal
        // cards; when one is stuck, the rebuild makes the other a duplicate.
        card.Get<StickDrag>()->SetCard(Page, Card, StoredFlag(Prefs(), sticker_key::Stuck(Page, Card)));
        card.Child(0)->Get<Image>()->sprite = Pages.at(Page)->ListOfStickers.at(Card)->Picture();
    });
}

Ref<StickDrag> StickerMainManager::TopCard() const {
    return CaseFor->Children().empty() ? nullptr : CaseFor->Children().back()->Get<StickDrag>();
}

void StickerMainManager::RefreshCardsInSlot() {
    const Ref<StickDrag> top = TopCard();
    TextCount->text = top ? std::to_string(CaseFor->ChildCount()) : "+";
    for (const Ref<StickDrag>& card : CaseFor->GetAllInTree<StickDrag>()) card->onTop = card == top;
    if (!top) {
        // The button becomes a child without a StickDrag, so this check keeps a further call from
        // adding a second one.
        if (CaseFor->Children().empty())
            PrefabNoCards.Make(CaseFor)->Get<Button>()->click.Add(this, [this] { StickerShopED(true); });
        // Lets the shop open, which WaitStickerShopED refuses during the tutorial.
        IsTutorialSticker = false;
        EDAllFingers(false);
    } else if (top->Duplicated) {
        // Ends in CollectedStick and a rebuild, which leads back here, so duplicates on top clear
        // themselves one by one.
        top->DuplicateStick(PointDuplicate);
    } else if (IsTutorialSticker) {
        // Her first card: the album opens at its page, and the hand drags it to its place.
        top->GotoPage();
        EDFingerTut(top->Card);
    }
}

void StickerMainManager::EDFingerTut(int finger) {
    EDAllFingers(true);
    SetActive(FingerTuts, false);
    // The number is the slot on the page, 0 to 3; a negative one leaves all hands hidden.
    if (finger >= 0) FingerTuts.at(finger)->SetActive(true);
}

void StickerMainManager::ShowTutorialControls(bool shown) {
    SetActive(TutorialElementsForDisable, shown);
    BtnsForED.at(0)->SetActive(shown);
}

void StickerMainManager::TutorialSticker() {
    // The first used card makes TutCount 1 and returns; the second makes it 2 and stores the flag.
    // A duplicate counts as well, since it also ends in CollectedStick. OnEnable resets the count,
    // so both cards must be used in one visit.
    if (TutorialDone() || ++TutCount < kTutorialCards) return;
    Prefs().SetInt(sticker_key::kTutorialDone, 1);
    ShowTutorialControls(true);
}

}  // namespace nuvi
