#pragma once

#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "progress/stickers/stick_page.h"

namespace nuvi {

class Animator;
class Text;

/// A pack in the sticker shop.
struct ShopValues {
    int Price = 0;
    int HowMuchCollect = 0;
    /// None, or what shows without a video and with one.
    std::vector<Ref<Object>> Bttns;

    static void Describe(Schema<ShopValues>& schema) { NUVI_FIELDS(schema, Price, HowMuchCollect, Bttns); }
    void CheckBttns() const;
};

/// The sticker album, over the house. The pile is never stored: it is built anew from the counts of copies.
class StickerMainManager : public Component {
public:
    /// The last page of the first album is also the first of the second.
    static constexpr int kSharedPage = 10;
    static inline Ref<StickerMainManager> instance;
    /// The tutorial runs in this visit, until the pile is empty.
    static inline PerRun<bool> IsTutorialSticker{false};
    /// The page shown, and the page whose slots are active.
    static inline PerRun<int> PageCurrent{0}, TempCounter{0};
    static void Describe(Schema<StickerMainManager>& schema);

    /// An analytics event.
    static void Report(const std::string& what);
    /// Only shows the coins.
    static void CallCoinFly(int coins);
    /// Coins that a card has won, paid half a second from now, with their flight then or at once. They are held due
    /// from now, so that they come also after a kill before they are paid, and the house pays them, so that they also
    /// come when the album closes meanwhile.
    enum class Flight { Now, WithPay };
    static void PayForCard(int coins, Flight flight);
    static bool InSecondAlbum();

    // Opening, the draws and the pile: sticker_main_manager.cpp.

    Ref<Animator> Canv;
    std::vector<Ref<StickPage>> Pages;
    /// Its last child is the top card.
    Ref<Object> CaseFor;
    /// Beside `CaseFor`: for the first card, the second, and all others.
    std::array<Ref<Object>, 3> PositionsForCards;
    Template PrefabCard;
    Template PrefabNoCards;
    Ref<Object> PointDuplicate;
    Ref<Text> TextCount;
    /// Under one parent.
    std::vector<Ref<Object>> FingerTuts;
    std::vector<Ref<Object>> TutorialElementsForDisable;
    /// Hidden while the books change; the first also during the tutorial.
    std::vector<Ref<Object>> BtnsForED;

    void AdCardRandom();
    void CheckStickersFromLevel();
    /// Builds the pile anew. A build that is under way is dropped.
    void CallOnStart();
    void CreateCard(int Page, int Card);
    void RefreshCardsInSlot();
    Ref<StickDrag> TopCard() const;
    void TutorialSticker();
    void EDAllFingers(bool shown) { FingerTuts.at(0)->Parent()->SetActive(shown); }
    void EDFingerTut(int finger);
    void Exit() { Start(WaitExit()); }
    bool IsLeaving() const { return called; }
    void EDAll(bool shown);

    // The pages and the two books: books.cpp.

    std::vector<Ref<Object>> PagesObjects;
    /// The closed books.
    Ref<Object> OldAlbum, NewAlbum;
    Ref<Animator> Anim;
    Ref<Object> Arrow, BackArrow;
    Ref<Object> GoToNewAlbumFromLastPage, GoToOldAlbumFromLastPage;
    Ref<Object> previousPage, nextPage;
    /// Stands in for the way to the second album until the first is complete.
    Ref<Object> newAlbumLock;
    /// What lies around the pages of the second album.
    Ref<Object> secondBinding;

    void GoToPage(int page);
    void GoToPageDirect(int page);
    void PagesLR(bool next);
    void CheckButtonsOnStart();
    void SetLights(int Page, int Card, bool on);
    void RefreshCurrentPage() { Pages.at(PageCurrent)->RefreshPage(); }

    void CheckOnStartSticker();
    void CallToCloseAlbum();
    Sequence ArrowSticker();
    Sequence OpenNewAlbum();
    Sequence CloseNewAlbum();
    Sequence MoveToOldAlbum();

    // Packs and single stickers: shop.cpp.

    Ref<Object> StickShopPanel;
    /// The first is also the pack for a video.
    std::vector<ShopValues> ShopValuess;
    Ref<Object> BuyStickerDirectlyPanel;
    /// For coins, for a video.
    std::array<Ref<Object>, 2> ButtonsBuyOneStickerPanel;
    Ref<Image> ImgToSet;
    /// In coins, by page.
    std::vector<int> BuyOneStickerPrices;
    Ref<Text> HowMuchDiamondsToBuy;
    static inline PerRun<int> WhichPage{0}, WhichOrder{0};

    void StickerShopED(bool open) { Start(WaitStickerShopED(open)); }
    void BuySticker(int pack);
    void CollectStickers(int pack);
    void CheckWWBttns();
    void WWSticker();
    static void SetPageAndOrderInt(int Page, int Order);
    void StickerDirectlyBuyED(bool open);
    void BuyOneSticker();
    void WatchVideoBuyOneSticker();
    void RewardVideoBuyOneSticker();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    static int FirstPage() { return InSecondAlbum() ? kSharedPage : 0; }
    int LastPage() const { return InSecondAlbum() ? static_cast<int>(Pages.size()) - 1 : kSharedPage; }
    static bool FirstAlbumIsComplete();
    void ShowTutorialControls(bool shown);
    /// Draws what is pending, builds the pile and lays the current album open at its first page.
    void OpenAtFirstPage();
    void ShowPages(int first, int last, bool shown);
    void SlideBooks(bool toSecond, float seconds);
    void StickChosen(const std::string& how);
    Sequence WaitCallOnStart();
    Sequence WaitExit();
    Sequence WaitToCloseAlbum();
    Sequence WaitStickerShopED(bool open);

    SequenceId rebuild_{};
    int TutCount = 0;
    bool InStickerShop = false;
    bool called = false;
};

}  // namespace nuvi
