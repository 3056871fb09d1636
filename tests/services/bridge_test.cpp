/*
 * Plays the part of the host around the game: `Answer` sends a named message with its text, and
 * the tests then check coins, panels, needs and the calls the host received. Links are read on
 * arrival, kept until a panel can show them and paid when that panel is collected, while video
 * keys are matched to owners that register and withdraw. Where cases would disturb one another,
 * the loop calls `Restart` first. The last tests cover the wallet's limits and the move of old
 * saved values.
 */
#include <stdexcept>

#include "house/bonus/collect_50k.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/promo/cross_promo.h"
#include "services/scene_names.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using testing::Contains;
using testing::Not;
using Bridge = HouseTest;

TEST_F(Bridge, ReadsDeepLinks) {
    LoadScene("Loading");
    // The part before the underscore is matched in either case, and a number that is missing,
    // unreadable or too big for an int, as 4000000000 is, counts as 100 coins. Reading stops at
    // the first character that is no digit, so +7_x gives 7.
    const std::vector<std::pair<std::string, int>> cases{
        {"coins_250", 250}, {"COINS", 100}, {"COINS_abc", 100}, {"COINS_+7_x", 7}, {"COINS_4000000000", 100}};
    for (const auto& [link, coins] : cases) {
        Answer("DeepLinkCall", link);
        EXPECT_EQ(*Ads::WhatDeeplink, "COINS");
        EXPECT_EQ(*Ads::HowmuchDeeplink, coins) << link;
    }
    Answer("DeepLinkCall", "dress_3");
    EXPECT_EQ(*Ads::WhatDeeplink, "OUTFIT");
}

TEST_F(Bridge, ACoinsLinkOfNoCoinsOpensNoPanelAndPaysNothing) {
    for (const auto& [link, paid] : {std::pair{"COINS_0", 0}, {"COINS_-40", 0}, {"COINS_7", 7}}) {
        Restart();
        EnterHouse();
        Answer("DeepLinkCall", link);
        // Read after the link has come, so the difference holds only what is paid from the room
        // onwards.
        const int before = PrefsSave::Coins();
        house::Rooms().GoToRoom(RoomId::Living);
        Play(1);
        const Ref<Collect50k> panel = house::Ui().DeeplinkPanel;
        EXPECT_EQ(panel->Owner().IsActive(), paid > 0) << link;
        if (panel->Owner().IsActive()) panel->ClickCollect();
        Play(5);
        EXPECT_EQ(PrefsSave::Coins() - before, paid) << link;
    }
}

// A link may come at any moment: one that comes while the panel of another is open, before or after she takes its
// coins, opens its own panel at the next way into the living room; a link of no coins leaves one that waits waiting.
TEST_F(Bridge, ALinkThatComesWhileAnotherIsShownWaitsForItsOwnPanel) {
    struct Case {
        const char* name;
        std::vector<const char*> beforeTheRoom, whileShown, whileTaking;
        // The sum over all visits: two links of 250 and 300 make 550, and a link of no coins adds
        // nothing and leaves the 250 owed.
        int paid;
    };
    for (const Case& c : {Case{"before taking", {"COINS_250"}, {"COINS_300"}, {}, 550},
                          Case{"while taking", {"COINS_250"}, {}, {"COINS_300"}, 550},
                          Case{"of no coins on one waiting", {"COINS_250", "COINS_0"}, {}, {}, 250},
                          Case{"of no coins while shown", {"COINS_250"}, {"COINS_0"}, {"COINS_0"}, 250}}) {
        SCOPED_TRACE(c.name);
        Restart();
        EnterHouse();
        house::Rooms().GoToRoom(RoomId::Kitchen);
        const int before = PrefsSave::Coins();
        const Ref<Collect50k> panel = house::Ui().DeeplinkPanel;
        const auto links = [this](const std::vector<const char*>& texts) {
            for (const char* text : texts) Answer("DeepLinkCall", text);
        };
        links(c.beforeTheRoom);
        // Two links need two visits, as one panel opens at each way into the living room; the
        // third would show coins paid twice.
        for (int visit = 0; visit < 3; ++visit) {
            house::Rooms().GoToRoom(RoomId::Kitchen);
            house::Rooms().GoToRoom(RoomId::Living);
            Play(1);
            if (!panel->Owner().IsActive()) continue;
            if (visit == 0) links(c.whileShown);
            panel->ClickCollect();
            Play(0.5f);
            if (visit == 0) links(c.whileTaking);
            Play(4);
        }
        EXPECT_EQ(PrefsSave::Coins() - before, c.paid);
        EXPECT_TRUE(house::IsFree());
    }
}

// A link that comes while she plays in the living room opens its panel there as soon as the house is free, where it
// waited for a way out of the room and back, and was lost with a quit before that; in another room it waits for the
// way into the living room.
TEST_F(Bridge, ALinkThatComesInTheLivingRoomOpensItsPanelThere) {
    EnterHouse();
    Play(1);
    const Ref<Collect50k> panel = house::Ui().DeeplinkPanel;
    // Another panel keeps the house busy, so the link has to wait although she is in the right
    // room.
    house::Ui().Exit(true);
    Play(1);
    Answer("DeepLinkCall", "COINS_250");
    Play(1);
    EXPECT_FALSE(panel->Owner().IsActive()) << "over another panel";
    house::Ui().Exit(false);
    Play(1.5f);
    EXPECT_TRUE(panel->Owner().IsActive());
    panel->ClickCollect();
    Play(4);
    EXPECT_TRUE(house::IsFree());

    house::Rooms().GoToRoom(RoomId::Kitchen);
    Answer("DeepLinkCall", "COINS_300");
    Play(1);
    EXPECT_FALSE(panel->Owner().IsActive()) << "in the kitchen";
    house::Rooms().GoToRoom(RoomId::Living);
    Play(1);
    EXPECT_TRUE(panel->Owner().IsActive());
}

// The coins of a link that showed before a kill are still hers when another link opens the game: hers first, then
// the new one, where the new one's panel took the place of the coins she had been shown.
TEST_F(Bridge, ALinkShownBeforeAKillComesBeforeOneThatOpensTheGame) {
    Saves().SetInt(key::kLinkCoinsToCollect, 250);
    const int before = PrefsSave::Coins();
    LoadScene(scene::kLoading);
    Answer("DeepLinkCall", "COINS_300");
    LoadScene(scene::kMain);
    Frames(3);
    const Ref<Collect50k> panel = house::Ui().DeeplinkPanel;
    std::vector<int> shown;
    for (int visit = 0; visit < 3; ++visit) {
        house::Rooms().GoToRoom(RoomId::Kitchen);
        house::Rooms().GoToRoom(RoomId::Living);
        Play(1);
        if (!panel->Owner().IsActive()) continue;
        shown.push_back(panel->StartCoins);
        panel->ClickCollect();
        Play(4);
    }
    EXPECT_THAT(shown, testing::ElementsAre(250, 300));
    EXPECT_EQ(PrefsSave::Coins() - before, 550);
}

TEST_F(Bridge, AVideoPaysWhenTheHostSaysSoOrAtOnceWithoutOne) {
    StoreNeeds(60, 60, 60, 10);
    EnterHouse();
    Ads::ShowVideo("SleepPotionAd");
    // Keys are compared letter by letter: in small letters this one pays nothing and energy stays
    // at 10, though the host still hears of it. The right key then adds 50.
    Answer("VideoEndedGood", "sleeppotionad");
    EXPECT_EQ(house::Needs().Of(Need::Energy), 10);
    EXPECT_THAT(host.Calls(), Contains("FlurryCall2 VideoEnded***sleeppotionad"));
    Answer("VideoEndedGood", "SleepPotionAd");
    EXPECT_EQ(house::Needs().Of(Need::Energy), 60);

    setup.host = nullptr;
    Restart();
    EnterHouse();
    Ads::ShowVideo("SleepPotionAd");
    // No answer is sent and no frame played in between, so the reward must have been paid inside
    // `ShowVideo` itself.
    EXPECT_EQ(house::Needs().Of(Need::Energy), 100);
}

TEST_F(Bridge, AHostThatFailsInAnyWayIsTakenForNone) {
    // Throws both standard exceptions and bare ints, so a guard that catches only std::exception
    // would let some through and fail the test.
    struct FailingHost : Host {
        void Call(const std::string&, const std::vector<HostArgument>&) override { throw std::runtime_error("gone"); }
        bool HasPermission(const std::string&) override { throw 1; }
        void RequestPermission(const std::string&) override { throw 1; }
        bool IsAppInstalled(const std::string&) override { throw std::runtime_error("no package manager"); }
        bool LaunchApp(const std::string&) override { throw 1; }
        void OpenUrl(const std::string&) override { throw 1; }
    };
    static FailingHost failing;  // The run calls it up to its end, after the test's body.
    setup.host = &failing;
    Restart();
    StoreNeeds(60, 60, 60, 10);
    EnterHouse();
    // Without this start at 10 the 60 below wouldn't prove that the video paid.
    ASSERT_EQ(house::Needs().Of(Need::Energy), 10);
    Ads::ShowVideo("SleepPotionAd");
    Play(0.5f);
    EXPECT_EQ(house::Needs().Of(Need::Energy), 60);
    Ads::AskForRecordingPremission();
    Frames();
    EXPECT_FALSE(Ads::hasRecPremission);

    const Ref<Object> card =
        Make("{Text: '', CrossPromoManager: {CrossPromoPanel: ., ButtonText: ., CurrentCross: {CrossPromos: [a, b]}}}");
    Frames();
    EXPECT_EQ(card->Get<Text>()->text, "Install");
    card->Get<CrossPromoManager>()->OpenURL("store");
    card->Get<CrossPromoManager>()->OpenApp();
}

// Each key is answered where its offer stands, before anything of the offer has been chosen: a stray answer pays
// with what the owner holds, and must find it live.
TEST_F(Bridge, EveryRewardKeyReachesItsOwner) {
    // An empty scene name means the house alone. Otherwise the scene is added over the house, or
    // loaded in its place where `replacesHouse` is set; the room is entered first in both cases.
    struct Place {
        std::string scene;
        std::vector<std::string> keys;
        bool replacesHouse = false;
        RoomId room = RoomId::Living;
    };
    const std::vector<Place> places{
        {"",
         {"Gift", "SleepPotionAd", "AssetBuyOnVideo", "DailyDouble", "SpinnerDouble", "WatchVideoToPlayAgainRoullete",
          "WVMultiplyCoins", "WVMultiplyCoinsDeepLink"}},
        {"", {"FoodWV", "WVSuperMarket"}, false, RoomId::Kitchen},
        {"", {"SkipSleep"}, false, RoomId::Bedroom},
        {"Cooking", {"Cooking"}},
        {"Garden", {"GardenSkip"}},
        {"MakeUp", {"MakeUp"}},
        {"Promo", {"PromoFood", "PromoPotion", "PromoSoap"}},
        {"Stickers", {"WWSticker", "VideoBuyOneSticker"}},
        {"PetSelect", {"PetSelectTryIt"}},
        {"Zodado Rodi", {"MiniGame", "DoubleCoins"}, true},
        {"Map", {"DrawPaintingUnlock"}, true},
    };
    int keys = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.scene);
        Restart();
        EnterHouse();
        house::Rooms().GoToRoom(place.room);
        Play(1);
        if (place.replacesHouse) {
            LoadScene(place.scene);
        } else if (!place.scene.empty()) {
            Scenes::Add(place.scene);
        }
        Play(1);
        for (const std::string& key : place.keys) {
            EXPECT_EQ(GrantReward(key), RewardOutcome::Granted) << key;
            Play(2);
            ++keys;
        }
    }
    // Guards the table itself: 8 keys in the living room, 2 in the kitchen, 1 in the bedroom and
    // 12 in the added or loaded scenes make 23, so a place dropped from the table is noticed.
    EXPECT_EQ(keys, 23);
    Restart();
    EnterHouse();
    Play(1);
    EXPECT_EQ(GrantHighReward("SpecialOutfitBuy"), RewardOutcome::Granted);
    EXPECT_EQ(GrantReward("SpecialOutfitBuy"), RewardOutcome::UnknownKey);
}

TEST_F(Bridge, AVideoPaysTheFeatureThatRegisteredItsRewardUntilItGoes) {
    EnterHouse();
    // OwnerGone means a key that exists but has nobody registered for it now; UnknownKey is for a
    // name that isn't a reward key at all.
    EXPECT_EQ(GrantReward("GardenSkip"), RewardOutcome::OwnerGone);
    Scenes::Add("Garden");
    Play(1);
    EXPECT_EQ(GrantReward("GardenSkip"), RewardOutcome::Granted);
    Scenes::Unload("Garden");
    Play(1);
    EXPECT_EQ(GrantReward("GardenSkip"), RewardOutcome::OwnerGone);

    int paid = 0;
    // Only the addresses matter: they tell the two owners apart, whatever the values.
    const int first = 0;
    const int second = 0;
    video_rewards::Register("MakeUp", &first, [&] { return ++paid > 0; });
    video_rewards::Register("MakeUp", &second, [&] { return (paid += 10) > 0; });
    video_rewards::Withdraw(&first);  // The later one took its place: it stays.
    EXPECT_EQ(GrantReward("MakeUp"), RewardOutcome::Granted);
    EXPECT_EQ(paid, 10);
    video_rewards::Withdraw(&second);
    EXPECT_EQ(GrantReward("MakeUp"), RewardOutcome::OwnerGone);
    EXPECT_EQ(paid, 10);
    EXPECT_THROW(video_rewards::Register("MakeUpp", &first, [] { return true; }), std::logic_error);
    EXPECT_EQ(GrantReward("MakeUpp"), RewardOutcome::UnknownKey);
}

TEST_F(Bridge, ARewardWhoseOwnerIsGoneIsDropped) {
    LoadScene("Loading");
    Answer("VideoEndedGood", "SleepPotionAd");
    // Nothing in the loading scene takes this reward, and the host isn't told that the video ended
    // either.
    EXPECT_THAT(host.Calls(), Not(Contains("FlurryCall2 VideoEnded***SleepPotionAd")));
}

TEST_F(Bridge, AsksForARatingAtEveryFourthStart) {
    for (int start = 1; start <= 8; ++start) {
        host.OnLaunch();
        EnterHouse();
        Play(0.3f);
        // The comparison with true or false asks for exactly one call at starts 4 and 8 and none
        // at the others, so the log has to begin anew with each launch.
        EXPECT_EQ(std::ranges::count(host.Calls(), "RateOnBack"), start % 4 == 0) << start;
    }
}

TEST_F(Bridge, PaysOnlyPromotionsThatExistAndNeverShowsTheLastApp) {
    EnterHouse();
    house::Ui().ListOfPromos = {{.IsDiamond = true, .HowMuchCollect = 5}};
    // The list holds one promotion, so 0 is the only place in it: 1 lies past the end and x is no
    // number. One payment of 5 gives 505; a second would give 510.
    for (const char* promotion : {"0", "1", "x"}) {
        Answer("OpenPromoPanel", promotion);
        Answer("CollectCurrent");
    }
    EXPECT_EQ(PrefsSave::Diamonds(), 505);

    const Ref<Object> card = Make(
        "{Text: '', CrossPromoManager: {CrossPromoPanel: ., HeaderText: ., CurrentCross: {CrossPromos: [a, b, c]}}}");
    Frames();
    std::string shown;
    // The text is read before the next draw, so the first letter is the card's own first choice.
    // Of a, b and c only b and a come up, in turn.
    for (int draw = 0; draw < 4; ++draw) {
        shown += card->Get<Text>()->text;
        card->Get<CrossPromoManager>()->LoadCross();
    }
    EXPECT_EQ(shown, "baba");
}

using Wallet = HouseTest;

TEST_F(Wallet, NeverGoesBelowZeroOrWraps) {
    PrefsSave::AdCoins(20);
    EXPECT_FALSE(PrefsSave::TrySpendCoins(21));
    EXPECT_TRUE(PrefsSave::TrySpendCoins(20));
    PrefsSave::AdCoins(-30);
    EXPECT_EQ(PrefsSave::Coins(), 0);
    // Whatever is held already, the sum stops at the largest int in place of wrapping to a
    // negative number.
    PrefsSave::AdDiamonds(std::numeric_limits<int>::max());
    EXPECT_EQ(PrefsSave::Diamonds(), std::numeric_limits<int>::max());
}

using Launch = HouseTest;

TEST_F(Launch, MovesAnEarlierVersionsItemsAndLevelOnce) {
    EnterHouse();
    const std::string name = ChangeItemsScriptable::ClassOf(RoomId::Wardrobe, wardrobe::kEyes).NameOfClass;
    Restart();
    Prefs().Clear();
    // An item used to be kept under room, class name and number run together; the 4, the name and
    // the 0 come back as Room4Class, the name and Asset0.
    Prefs().SetInt("4" + name + "0", 1);
    Prefs().SetInt("level", 5);
    LoadScene("Loading");
    EXPECT_EQ(Saves().GetInt("Room4Class" + name + "Asset0"), 1);
    EXPECT_EQ(Saves().GetInt("Level"), 5);
    EXPECT_TRUE(TutorialIsDone());

    // A second start with an old level of 9 must not write over the 5 already moved.
    Prefs().SetInt("level", 9);
    LoadScene("Loading");
    EXPECT_EQ(Saves().GetInt("Level"), 5);
}

}  // namespace
}  // namespace nuvi
