/*
 * These tests play the first game's tutorial through touches and bridge answers, and check what
 * skipping it, or leaving it unfinished, does to rooms, level, coins and links. Each starts from
 * emptied stores, enters the house and lets 15 seconds pass before it acts. State is then read
 * back from the live managers and, for the level, from the save as well.
 */
#include "house/tutorial/tutorial_manager.h"

#include "house/bonus/collect_50k.h"
#include "house/level/level_manager.h"
#include "services/bridge/ads.h"

#include "support/house_test.h"

namespace nuvi {
namespace {

using Tutorial = HouseTest;

TEST_F(Tutorial, SkippingInsideAnActivityLeadsToAUsableLivingRoom) {
    struct Activity {
        int step;
        RoomId room;
        std::string door;
        std::string tool;
    };
    for (const Activity& activity : {Activity{step::kOpenBath, RoomId::Bathroom, "Bath", "Soap"},
                                     Activity{step::kOpenTeeth, RoomId::Bathroom, "Sink", "Vacuum"},
                                     Activity{step::kOpenBed, RoomId::Bedroom, "Bed", "LightSwitch"}}) {
        SCOPED_TRACE(activity.door);
        Restart();
        // The stores are emptied after the restart, so the new game starts without the former
        // activity's finished tutorial.
        Prefs().Clear();
        Saves().Clear();
        EnterHouse();
        Play(15);
        house::Rooms().GoToRoom(activity.room);
        Play(1);
        TutorialManager::GoTo(activity.step);
        Play(0.5f);
        Touch(activity.door);
        Play(2);
        // The tool stands for the open activity. Without this check, the later one that it is gone
        // would also pass for an activity that never opened.
        ASSERT_TRUE(Scenes::Find(activity.tool));

        Touch("SkipTutorial");
        Play(0.5f);
        EXPECT_TRUE(TutorialIsDone());
        EXPECT_FALSE(Scenes::Find(activity.tool));
        EXPECT_EQ(Scenes::Count(), 1);
        EXPECT_EQ(*PrefsSave::LastRoom, RoomId::Living);
        EXPECT_TRUE(house::Rooms().HUD->IsActive());
    }
}

TEST_F(Tutorial, SkippingWithTheBarFullAlreadyAddsNothingToIt) {
    Prefs().Clear();
    Saves().Clear();
    EnterHouse();
    Play(15);
    LevelManager::LevelFloat = LevelManager::kFullBar;

    Touch("SkipTutorial");
    Play(0.5f);
    EXPECT_TRUE(TutorialIsDone());
    // No level-up and no chest: only the needs' own experience went on the bar.
    EXPECT_EQ(*LevelManager::Level, 1);
    // The bar began at one full bar, so staying below two means that less than another bar was
    // added.
    EXPECT_LT(*LevelManager::LevelFloat, 2 * LevelManager::kFullBar);
}

TEST_F(Tutorial, ALinkDuringItWaitsForTheFirstLevelUpAndItsChest) {
    Prefs().Clear();
    Saves().Clear();
    EnterHouse();
    Play(15);
    Answer("DeepLinkCall", "COINS_250");

    Touch("SkipTutorial");
    Play(1);
    EXPECT_EQ(*LevelManager::Level, 2);
    EXPECT_EQ(Saves().GetInt("Level"), 2);
    EXPECT_TRUE(house::Level().EventCollectOffer->IsActive());
    EXPECT_FALSE(house::Ui().DeeplinkPanel->Owner().IsActive());
    // The link is still pending at this point: held back behind the chest, not dropped.
    EXPECT_TRUE(*Ads::Deeplink);

    house::Level().EDLevelUpChest(false);
    Play(1);
    // The panel is looked for only after the chest is dealt with and she has come back into the
    // living room.
    house::Rooms().GoToRoom(RoomId::Kitchen);
    house::Rooms().GoToRoom(RoomId::Living);
    Play(1);
    EXPECT_TRUE(house::Ui().DeeplinkPanel->Owner().IsActive());
}

// The coins of a community link taken during the tutorial go with the wipe of an unfinished first game, as all its
// coins do; the link offers them again, where its mark in the save file said that they were paid.
TEST_F(Tutorial, ALinksCoinsThatTheWipeTookAreOfferedAgain) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        Restart();
        Prefs().Clear();
        Saves().Clear();
        EnterHouse();
        Play(15);
        house::Ui().ClickCommunity(1);
        Play(3);
        ASSERT_EQ(PrefsSave::Coins(), 10);

        killed ? KillAndRestart() : Restart();
        EnterHouse();
        Play(15);
        ASSERT_FALSE(TutorialIsDone());
        // The purse must be back at 0 here, or the 10 coins below could be the first payment and
        // not a second one.
        EXPECT_EQ(PrefsSave::Coins(), 0);
        house::Ui().ClickCommunity(1);
        Play(3);
        EXPECT_EQ(PrefsSave::Coins(), 10);
    }
}

}  // namespace
}  // namespace nuvi
