/*
 * Checks the gifts of the house, the daily bonus, the welcome and link coins, promo packs, the
 * roulette and the sticker album, for paying what they promised exactly once. Saved keys set the
 * scene, the house or the album is then opened, and the outcome is read from the balance and the
 * saved counts. The tests with a kill repeat it at several moments and either find the reward paid
 * or collect it when it is offered again. Since saves last from round to round, those loops first
 * undo what the round before stored.
 */
#include <set>

#include "house/bonus/collect_50k.h"
#include "house/daily/daily_bonus_control.h"
#include "house/items/food_scriptable.h"
#include "house/offer/special_outfit_video_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/promo/promo_manager.h"
#include "progress/roulette/drag_ball.h"
#include "progress/stickers/stick_drag.h"
#include "progress/stickers/sticker_keys.h"
#include "progress/stickers/sticker_main_manager.h"
#include "progress/wheels/spinner_control.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/time/time_stamp.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using namespace std::chrono_literals;

// The moment from which the daily bonus reckons its day. The tests move it back to make a new day
// due.
constexpr TimeStamp kDayReached{"sysStringDaily"};

class Rewards : public HouseTest {
protected:
    // Two days are counted already and the stamp is 25 hours old, one whole day, so entering the
    // house makes the third day due. Both values must be stored before the house is entered.
    void ReturnForDayThree() {
        Saves().SetInt("CountDayCollection", 2);
        kDayReached.Write(Time::Now() - 25h);
        EnterHouse();
        Play(1.5f);
    }
    // Whatever the album reads as it opens has to be stored before this call. The album belongs to
    // the current run, so after a restart it must be opened again for a new reference.
    StickerMainManager& OpenAlbum() {
        EnterHouse();
        house::Rooms().GoToStickers(true);
        Play(1);
        return *StickerMainManager::instance;
    }
};

TEST_F(Rewards, ADoubledDayPaysItsCoinsAndDiamondsOnce) {
    ReturnForDayThree();
    const int coins = PrefsSave::Coins(), diamonds = PrefsSave::Diamonds();
    Ads::CompletedWatchVideo("DailyDouble");
    // The day shows the coins that it pays.
    EXPECT_EQ(house::Ui().DailyPanel->Get<DailyBonusControl>()->HowMuchCollectText->text, "x100");
    // From here on the same reward is asked for twice more, by a repeated video answer and by a
    // plain claim. Neither may add to the sums.
    Ads::CompletedWatchVideo("DailyDouble");
    house::Ui().Claim();
    Play(4);
    EXPECT_EQ(PrefsSave::Coins(), coins + 100);
    EXPECT_EQ(PrefsSave::Diamonds(), diamonds + 5);
    EXPECT_TRUE(house::IsFree());
}

TEST_F(Rewards, AKillAtAnyMomentOfTheDaysBonusLeavesItPaidOrOfferedAgain) {
    // The day shows 100 coins and 5 diamonds; she collects it half a second after it opens.
    ReturnForDayThree();
    const int coins = PrefsSave::Coins(), diamonds = PrefsSave::Diamonds();
    // The list counts from zero, so the third day is at index 2.
    const int coinsShown = house::Ui().DailyList.at(2).Coins, diamondsShown = house::Ui().DailyList.at(2).Diamonds;
    Restart();
    for (float killAt = 0; killAt < 4; killAt += 0.25f) {
        SCOPED_TRACE(killAt);
        Saves().SetInt("CountDayCollection", 2);
        // Forgets a bonus that the round before may have left to be collected, which would
        // otherwise be paid in this round too.
        Saves().Delete("DailyToCollect");
        Prefs().SetInt("Coins", coins);
        Prefs().SetInt("Diamonds", diamonds);
        ReturnForDayThree();
        ASSERT_TRUE(house::Ui().DailyPanel->IsActive());
        // The first half second goes by with the panel untouched. A killAt below 0.5 therefore
        // strikes before she collects, and a later one strikes killAt - 0.5 seconds after.
        Play(std::min(killAt, 0.5f));
        if (killAt >= 0.5f) {
            DailyBonusControl& panel = *house::Ui().DailyPanel->Get<DailyBonusControl>();
            panel.Start(panel.CollectIt(false));
            Play(killAt - 0.5f);
        }
        KillAndRestart(60);
        EnterHouse();
        Play(1.5f);
        // If the panel is open, the day is offered again and is collected now; if not, it must
        // have been paid already. Both ways have to end in the same sums.
        if (house::Ui().DailyPanel->IsActive()) {
            DailyBonusControl& panel = *house::Ui().DailyPanel->Get<DailyBonusControl>();
            panel.Start(panel.CollectIt(false));
            Play(4);
        }
        EXPECT_GE(PrefsSave::Coins(), coins + coinsShown);
        // One coin over is accepted, but a second payment would go far beyond it. The diamonds
        // have to match exactly.
        EXPECT_LE(PrefsSave::Coins(), coins + coinsShown + 1);
        EXPECT_EQ(PrefsSave::Diamonds(), diamonds + diamondsShown);
        Restart();
    }
}

TEST_F(Rewards, AKillAtAnyMomentOfABonusPanelLeavesItsCoinsPaidOrOfferedAgain) {
    // The welcome gift, and a link's coins: each panel shows its coins, and she collects them after half a second.
    struct Case {
        // The panel is a function and not a stored reference, because the house is built anew in
        // each run and the panel has to be looked up in the current one.
        const char* name;
        std::function<void()> offer;
        std::function<Ref<Object>()> panel;
        int coins;
    };
    const Case cases[] = {
        {"gift", [] { Prefs().SetInt("Collect50k", 0); },
         []() -> Ref<Object> { return house::Rooms().Collect50kPanel->Owner(); }, 1000},
        {"link",
         [this] {
             Answer("DeepLinkCall", "COINS_250");
             house::Rooms().GoToRoom(RoomId::Living);
         },
         []() -> Ref<Object> { return house::Ui().DeeplinkPanel->Owner(); }, 250},
    };
    for (const Case& what : cases) {
        for (float killAt = 0; killAt < 3.5f; killAt += 0.25f) {
            SCOPED_TRACE(fmt::format("{} killed after {} s", what.name, killAt));
            Restart();
            Prefs().SetInt("Coins", 10);
            Saves().Delete("LinkCoinsToCollect");
            // The gift is offered through a saved value, which has to be there before the house is
            // entered, while the link reaches a house that is already running.
            if (std::string{what.name} == "gift") what.offer();
            EnterHouse();
            if (std::string{what.name} == "link") what.offer();
            Play(0.1f);
            ASSERT_TRUE(what.panel()->IsActive());
            Play(std::min(killAt, 0.5f));
            if (killAt >= 0.5f) {
                what.panel()->Get<Collect50k>()->ClickCollect();
                Play(killAt - 0.5f);
            }
            // The link is not sent a second time after the kill, so its 250 coins can come only
            // from what was stored when it arrived.
            KillAndRestart(60);
            EnterHouse();
            Play(1);
            if (what.panel()->IsActive()) {
                what.panel()->Get<Collect50k>()->ClickCollect();
                Play(3);
            }
            // From a purse of 10 the gift leads to 1010 or 1011, and the link to 260 or 261.
            EXPECT_THAT(PrefsSave::Coins(), testing::AllOf(testing::Ge(10 + what.coins), testing::Le(11 + what.coins)));
            EXPECT_TRUE(house::IsFree());
        }
    }
}

TEST_F(Rewards, WhatIsDueAtAStartOpensOnceWhatTheStartOpenedOverTheHouseIsClosed) {
    // Back the next day after a quit from a game, the house starts with the games' panel; a wheel's turn shown
    // before a kill is due too. Each opens as soon as the house is free, the day first.
    struct Case {
        const char* name;
        bool dayDue, turnDue;
    };
    for (const Case& what : {Case{"day", true, false}, Case{"turn", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(what.name);
        Restart();
        Saves().SetInt("MiniGame", 1);
        Saves().SetInt("CountDayCollection", 2);
        // 25 hours make a new day due and one hour does not, so the round with the turn alone must
        // leave the count at 2.
        kDayReached.Write(Time::Now() - (what.dayDue ? 25h : 1h));
        // The number stored is the place where the owed turn stops, and the wheel must come back
        // with that same place.
        if (what.turnDue) Saves().SetInt("WheelTurnToCollect", 3);
        EnterHouse();
        Play(2);
        ASSERT_TRUE(IsOpen(house::Ui().MiniGamePanel));
        house::Ui().MiniGameED(false);
        Play(2);
        EXPECT_EQ(house::Ui().DailyPanel->IsActive(), what.dayDue);
        EXPECT_EQ(Saves().GetInt("CountDayCollection"), what.dayDue ? 3 : 2);
        // When both are due, the day's panel has to be collected and out of the way before the
        // wheel can open.
        if (what.dayDue) {
            DailyBonusControl& panel = *house::Ui().DailyPanel->Get<DailyBonusControl>();
            panel.Start(panel.CollectIt(false));
            Play(4);
        }
        SpinnerControl& wheel = *SpinnerControl::instance;
        EXPECT_EQ(wheel.SpinnerPanel->IsActive(), what.turnDue);
        if (what.turnDue) {
            EXPECT_EQ(wheel.StopPlace(), 3);
        }
    }
}

TEST_F(Rewards, AWheelsTurnWatchedForIsDueFromTheVideosEndThoughAKillComesBeforeTheWheelOpens) {
    // The gift's video and the one for another spin each give a turn of the house's wheel; the host answers within a
    // frame, which stores what it gave.
    for (const char* video : {"Gift", "WatchVideoToPlayAgainRoullete"}) {
        // The shortest wait is 0.05 s, about three frames at 60 a second: time for the host's
        // answer, but before the wheel is open.
        for (const float killAt : {0.05f, 0.2f, 0.4f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} killed after {} s", video, killAt));
            Restart();
            // Without this, a turn left over from the round before would open the wheel and the
            // test would pass for the wrong reason.
            Saves().Delete("WheelTurnToCollect");
            EnterHouse();
            Play(1);
            Ads::CompletedWatchVideo(video);
            Play(killAt);
            KillAndRestart(60);
            EnterHouse();
            Play(2);
            EXPECT_TRUE(SpinnerControl::instance->SpinnerPanel->IsActive());
        }
    }
}

TEST_F(Rewards, ADayIsNotCountedWhileSheSleeps) {
    EnterHouse();
    Saves().SetInt("CountDayCollection", 2);
    kDayReached.Write(Time::Now() - 25h);
    // Set before any frame runs with the old stamp, so the day is due but never met awake. Count
    // and stamp must both stay, which leaves the day to be counted later.
    ValueManager::IsSleeping = true;
    Play(1);
    EXPECT_EQ(Saves().GetInt("CountDayCollection"), 2);
    EXPECT_EQ(kDayReached.WholeDays(), 1);
}

TEST_F(Rewards, AnUnreadableDailyStampIsReplaced) {
    // Text that cannot be read as a time. After a second in the house the stamp has to be readable
    // again, or no day could be reckoned from it.
    Prefs().SetString("sysStringDaily", "soon");
    EnterHouse();
    Play(1);
    EXPECT_TRUE(kDayReached.Read());
    EXPECT_TRUE(house::IsFree());
}

TEST_F(Rewards, APromoPackGivesTheFoodsThatItsCardShows) {
    // Bought for coins, or watched for after the room has closed.
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "coins");
        Restart();
        Prefs().SetInt("Coins", 100);
        EnterHouse();
        house::Rooms().GoToPromo(true);
        Play(2);
        const Ref<Object> card = Scenes::Find("FoodCard");
        ASSERT_TRUE(card);
        const Asset<FoodScriptable> foods = LoadAsset<FoodScriptable>("foods");
        // A multiset, because a pack may show the same food more than once: a food shown twice has
        // to raise its stored count by two.
        std::multiset<int> shown;
        for (int unit = 0; unit < PromoManager::kFoodsInPack; ++unit) {
            const Asset<Sprite> picture = card->Find(fmt::format("Goods/Food{}", unit))->Get<Image>()->sprite;
            // Finds a food by its first picture. Its index in the collection is also the number in
            // its saved key, so the fourth food is counted under "Food3".
            const auto food = std::ranges::find(foods->FoodCollection, picture,
                                                [](const Food& each) { return each.Spritee.front(); });
            ASSERT_NE(food, foods->FoodCollection.end());
            shown.insert(static_cast<int>(food - foods->FoodCollection.begin()));
        }
        std::map<int, int> before;
        for (const int id : shown) before[id] = Saves().GetInt(fmt::format("Food{}", id));
        if (video) {
            // The room and its card are gone before the video ends, so the pack must be given from
            // something that outlasts them.
            house::Rooms().GoToPromo(false);
            Play(1);
            Ads::CompletedWatchVideo("PromoFood");
        } else {
            card->Get<PromoButton>()->Click(false);
        }
        for (const auto& [id, had] : before)
            EXPECT_EQ(Saves().GetInt(fmt::format("Food{}", id)), had + static_cast<int>(shown.count(id))) << id;
    }
}

// A card's tick says that its offer is hers: a card whose buttons went because the other card was taken, in the room
// or on a visit before in this run, shows none.
TEST_F(Rewards, APromoCardShowsItsTickOnlyOnceItsOwnOfferIsHers) {
    // Asks the room afresh each time, as the cards of an earlier visit may no longer be the ones
    // on show.
    const auto cards = [] { return PromoManager::instance->CaseFor->Children(); };
    // A card counts as taken when its tick is on and both of its buttons are gone; missing buttons
    // alone are not enough.
    const auto showsTick = [](const Ref<Object>& card) {
        return card->Find("Frame/Tick")->IsActive() && !card->Find("Buy")->IsActive() &&
               !card->Find("Video")->IsActive();
    };
    const auto visit = [this] {
        house::Rooms().GoToPromo(true);
        Play(2);
    };
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "the second card for a video" : "the first card for coins");
        Restart();
        Prefs().SetInt("Coins", 100);
        Ads::IHaveWW = video;
        EnterHouse();
        visit();
        ASSERT_EQ(cards().size(), 2u);
        const Ref<Object> taken = cards()[video ? 1 : 0], other = cards()[video ? 0 : 1];
        // Makes sure that the other card starts without a tick, or the check after the purchase
        // would say nothing.
        ASSERT_FALSE(showsTick(other)) << "a soap of hers is not drawn here";
        taken->Get<PromoButton>()->Click(video);
        if (video) Ads::CompletedWatchVideo("Promo" + taken->Get<PromoButton>()->What);
        Play(0.5f);
        EXPECT_TRUE(showsTick(taken));
        EXPECT_FALSE(showsTick(other));
        // The next visit is tried in the coin round alone, where the first card was taken and the
        // second is the one to look at.
        if (video) continue;
        house::Rooms().GoToPromo(false);
        Play(1);
        visit();
        EXPECT_FALSE(showsTick(cards()[1])) << "on the next visit";
    }
}

TEST_F(Rewards, APromoVideoPaysAfterTheRoomHasClosed) {
    EnterHouse();
    // Picks which soap the video pays for. The promo room is never opened in this test, so this
    // number is all that the payment has to go by.
    PromoManager::PromoCodeReturn = 4;
    Ads::CompletedWatchVideo("PromoSoap");
    EXPECT_EQ(Saves().GetInt("Soap4"), 1);
}

TEST_F(Rewards, NoOutfitOfferOpensOverTheMakeUpRoom) {
    EnterHouse();
    // Makes the offer possible first; without this, its staying away during the 100 seconds would
    // prove nothing.
    Answer("HighSetVideoTrue", "");
    house::Rooms().GoToMakeUp();
    Play(100);
    EXPECT_TRUE(Scenes::IsLoaded("MakeUp"));
    EXPECT_FALSE(house::Ui().SpecialOutfitVideoMng->Panel->ActiveSelf());
}

TEST_F(Rewards, ARoulettePaysOnceASpinAndNothingWithoutAPick) {
    EnterHouse();
    DragBall& ball = *Scenes::Find<DragBall>();
    ball.islivingroullete = false;
    // The same value on all segments, so the payment is 25 wherever the ball comes to rest.
    for (const Ref<Roulette>& segment : Scenes::FindAll<Roulette>()) segment->value = 25;
    const int coins = PrefsSave::Coins();
    Touch("RouletteBall", 0.1f);
    Play(10);
    EXPECT_EQ(PrefsSave::Coins(), coins + 25);
    // Pressing and letting go without a new pick must not pay the last result again.
    ball.OnPointerDown();
    ball.OnPointerUp();
    Play(2);
    EXPECT_EQ(PrefsSave::Coins(), coins + 25);
}

TEST_F(Rewards, TheAlbumTutorialEndsWithItsSecondCard) {
    StickerMainManager& album = OpenAlbum();
    ASSERT_EQ(album.CaseFor->ChildCount(), 2);
    for (int used = 0; used < 2; ++used) {
        EXPECT_EQ(Prefs().GetInt(sticker_key::kTutorialDone), 0);
        // Fetched anew in each turn, since the first card is used up and another is on top. Its
        // page and card numbers lead to the slot where it belongs.
        const StickDrag& card = *album.TopCard();
        const Object& slot = album.Pages[card.Page]->ListOfStickers[card.Card]->Owner();
        // Drags as a finger would: press on the card, wait for it to be picked up, move to the
        // slot, and let go there.
        Press(Canvas::LocalToScreen(card.Owner()));
        Play(0.5f);
        MoveTo(Canvas::LocalToScreen(slot));
        Release();
        Play(1);
    }
    Play(3);
    EXPECT_EQ(Prefs().GetInt(sticker_key::kTutorialDone), 1);
    Touch("NoCards");
    EXPECT_TRUE(album.StickShopPanel->IsActive());
}

TEST_F(Rewards, ACardIsUsedAndPaidForOnce) {
    Prefs().SetInt(sticker_key::kTutorialDone, 1);
    Prefs().SetInt(sticker_key::Copies(0, 1), 3);
    StickerMainManager& album = OpenAlbum();
    // Laying out the pile again must replace its cards and not add to them: three copies still
    // make three cards after two more calls.
    album.CallOnStart();
    album.CallOnStart();
    Play(0.5f);
    ASSERT_EQ(album.CaseFor->ChildCount(), 3);
    const int coins = PrefsSave::Coins();
    StickDrag& card = *album.TopCard();
    // The same card is handed in three times, as repeated touches might do. One copy is spent, 3
    // to 2, and one coin paid.
    for (int step = 0; step < 3; ++step) album.Pages[0]->ListOfStickers[1]->CollectSticker(card);
    Play(0.8f);
    EXPECT_EQ(Prefs().GetInt(sticker_key::Copies(0, 1)), 2);
    EXPECT_EQ(PrefsSave::Coins(), coins + 1);
}

TEST_F(Rewards, ACardStuckJustBeforeAKillHasItsCoinPaidAtTheNextLaunch) {
    for (const float killAt : {0.05f, 0.2f, 0.45f, 1.0f}) {
        SCOPED_TRACE(killAt);
        Restart();
        Prefs().SetInt(sticker_key::kTutorialDone, 1);
        Prefs().SetInt(sticker_key::Copies(0, 1), 1);
        // The round before left the sticker stuck, and a card for a stuck sticker would count as a
        // duplicate, so the place is emptied again.
        Prefs().SetInt(sticker_key::Stuck(0, 1), 0);
        Prefs().SetInt("Coins", 10);
        StickerMainManager& album = OpenAlbum();
        album.Pages[0]->ListOfStickers[1]->CollectSticker(*album.TopCard());
        Play(killAt);
        KillAndRestart(60);
        EnterHouse();
        Play(1);
        EXPECT_EQ(Prefs().GetInt(sticker_key::Stuck(0, 1)), 1);
        // 10 and one coin make 11 at all four moments, whether the coin had arrived before the
        // kill or was still on its way.
        EXPECT_EQ(PrefsSave::Coins(), 11);
    }
}

TEST_F(Rewards, ADuplicateWhoseCoinsFlewIsPaidOnceThoughTheAlbumClosesOrTheGameIsKilled) {
    // A card of a stuck sticker flies off by itself, and three coins fly to the purse as it comes to rest.
    enum class Then { CloseAlbum, Kill };
    for (const auto [then, after] : {std::pair{Then::CloseAlbum, 0.0f},
                                     {Then::Kill, 0.05f},
                                     {Then::Kill, 0.3f},
                                     {Then::Kill, 1.0f},
                                     {Then::Kill, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << (then == Then::Kill ? "kill " : "close ") << after);
        Restart();
        Prefs().SetInt(sticker_key::kTutorialDone, 1);
        // With the sticker already in its place, the single copy is a duplicate and goes for coins
        // instead of being stuck.
        Prefs().SetInt(sticker_key::Stuck(0, 1), 1);
        Prefs().SetInt(sticker_key::Copies(0, 1), 1);
        Prefs().SetInt("Coins", 10);
        OpenAlbum();
        Play(0.3f);  // The card has come to rest and the coins fly.
        Play(after);
        if (then == Then::Kill) {
            KillAndRestart(60);
            EnterHouse();
        } else {
            Touch("AlbumCanvas/Back");
        }
        Play(2);
        // 10 and the three coins of the duplicate make 13. The copy has to be gone as well, or the
        // next opening would sell it again.
        EXPECT_EQ(PrefsSave::Coins(), 13);
        EXPECT_EQ(Prefs().GetInt(sticker_key::Copies(0, 1)), 0);
    }
}

TEST_F(Rewards, DamagedMarksInTheAlbumKeepWhatTheyMarkedAsDone) {
    // Each mark is written as 1 when a thing is done; a damaged number above 1 is nearer to that than to 0, and one
    // below 0 nearer to not done.
    for (const int damaged : {2, 7, -3}) {
        SCOPED_TRACE(damaged);
        Restart();
        // Clears the piles of all 24 pages, so that the one card counted below cannot come from
        // copies left by an earlier round.
        for (int page = 0; page < 24; ++page) {
            for (int order = 0; order < StickPage::kSlots; ++order) Prefs().Delete(sticker_key::Copies(page, order));
        }
        const bool done = damaged > 0;
        // In the round with -3 the tutorial is marked as done with a sound 1, as the album has to
        // open outside the tutorial for the place on page 10 to be tested.
        Prefs().SetInt(sticker_key::kTutorialDone, done ? damaged : 1);
        Prefs().SetInt(sticker_key::kSecondAlbum, done ? damaged : 0);
        Prefs().SetInt(sticker_key::kSecondAlbumSeen, 1);
        Prefs().SetInt(sticker_key::Stuck(10, 1), damaged);
        StickerMainManager& album = OpenAlbum();
        EXPECT_FALSE(*StickerMainManager::IsTutorialSticker);
        EXPECT_EQ(album.CaseFor->ChildCount(), 1);  // The empty pile's card, where the tutorial drew two.
        EXPECT_EQ(*StickerMainManager::PageCurrent, done ? StickerMainManager::kSharedPage : 0);
        // A place shown empty can be bought; one shown filled cannot.
        album.GoToPageDirect(10);
        album.Pages[10]->BuyStickerDirectly(1);
        EXPECT_EQ(album.BuyStickerDirectlyPanel->IsActive(), !done);
        EXPECT_EQ(album.Pages[10]->ListOfStickers[1]->Get<Image>()->color.a, done ? 1 : 0);
    }
}

TEST_F(Rewards, DamagedCountsInTheAlbumMakeAFewCardsAndNoMore) {
    Prefs().SetInt(sticker_key::kTutorialDone, 1);
    // Three kinds of damage at once: far too many draws owed, far too many copies, and a count
    // below zero. The album has to stay under 200 cards and also clear the draws, or they would be
    // owed again at the next opening.
    Prefs().SetInt(sticker_key::kPendingDraws, 1'000'000);
    Prefs().SetInt(sticker_key::Copies(0, 1), 5000);
    Prefs().SetInt(sticker_key::Copies(0, 2), -5000);
    StickerMainManager& album = OpenAlbum();
    EXPECT_LT(album.CaseFor->ChildCount(), 200);
    EXPECT_EQ(Prefs().GetInt(sticker_key::kPendingDraws), 0);
}

TEST_F(Rewards, APlaceLitUnderAFingerGoesOutWhenItsCardIsReplaced) {
    Prefs().SetInt(sticker_key::kTutorialDone, 1);
    Prefs().SetInt(sticker_key::Copies(0, 1), 2);
    StickerMainManager& album = OpenAlbum();
    // The light belongs to the place and not to the card, so it is still there to be checked after
    // the card has been replaced.
    const Object& light = *album.Pages[0]->ListOfStickers[1]->Owner().Child(0);
    // The finger stays down until the release below. The card it holds is replaced in between, so
    // that card can no longer put the light out when the finger lifts.
    Press(Canvas::LocalToScreen(album.TopCard()->Owner()));
    Play(0.2f);
    ASSERT_TRUE(light.ActiveSelf());
    album.CallOnStart();  // A pack bought with another finger.
    Play(0.5f);
    Release();
    Play(0.5f);
    EXPECT_FALSE(light.ActiveSelf());
}

}  // namespace
}  // namespace nuvi
