#include "services/time/time_stamp.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

constexpr double kHour = 3600;

TEST(TimeStamp, HasItsStoredForm) {
    const Moment newYear = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
    EXPECT_EQ(EncodeStamp(newYear), "-8584975396854775808");
    EXPECT_EQ(DecodeStamp("-8584975396854775808"), newYear);
    for (const char* rubbish : {"", "soon", "1.5", "99999999999999999999"})
        EXPECT_FALSE(DecodeStamp(rubbish)) << rubbish;
}

struct NeedTick : HouseTest {
    /// Food after so long away.
    float FoodAfter(double seconds) {
        Restart(seconds);
        EnterHouse();
        Play(1);
        return house::Needs().Of(Need::Food);
    }
};

TEST_F(NeedTick, EveryNeedEmptiesInSixToTwelveHoursAndSleepTakesFiveMinutes) {
    EnterHouse();
    for (const RoomValue& need : house::Needs().RoomValues) {
        EXPECT_THAT(100 / need.RemovePer / kHour, testing::AllOf(testing::Ge(5.99), testing::Le(12.01)));
    }
    EXPECT_NEAR(100 / house::Needs().RoomValues[IndexOf(Need::Energy)].AddPer, 300, 30);
}

TEST_F(NeedTick, TimeAwayCountsOnceAndNeverBackwards) {
    const float start = FoodAfter(0);
    const float perHour = house::Needs().RoomValues[IndexOf(Need::Food)].RemovePer * kHour;
    EXPECT_NEAR(FoodAfter(kHour), start - perHour, 0.1f);
    EXPECT_NEAR(FoodAfter(-5 * kHour), start - perHour, 0.1f);

    Restart(kHour);
    LoadScene("Loading");  // Quit before the house has seen that hour.
    EXPECT_NEAR(FoodAfter(0), start - 2 * perHour, 0.1f);

    Restart();
    Prefs().SetString("sysString", "rubbish");
    EXPECT_NEAR(FoodAfter(kHour), start - 2 * perHour, 0.1f);
    EXPECT_TRUE(TimeStamp{"sysString"}.Read());
}

TEST_F(NeedTick, AQuitFromAnySceneKeepsTheTimeAway) {
    const float start = FoodAfter(0);
    const float perHour = house::Needs().RoomValues[IndexOf(Need::Food)].RemovePer * kHour;
    // A quarter of an hour, then a quit from each: in the house, a side scene over it, a mini-game, the colouring
    // book.
    for (const char* scene : {"Main", "Cooking", "Vorero Diva", "Map"}) {
        if (scene == std::string{"Cooking"}) Scenes::Add(scene);
        if (scene == std::string{"Vorero Diva"} || scene == std::string{"Map"}) Scenes::Load(scene);
        Play(1);
        clock.Advance(kHour / 4);
        Frames();
        Restart();
        EnterHouse();
        Play(1);
    }
    EXPECT_NEAR(house::Needs().Of(Need::Food), start - perHour, 0.1f);
}

TEST_F(NeedTick, WhatCareGaveHerIsKeptThroughAKillBeforeTheNextTick) {
    StoreNeeds(80, 30, 80, 10);
    Prefs().SetInt("Coins", 200);
    EnterHouse();
    Play(1);
    const float perHour = house::Needs().RoomValues[IndexOf(Need::Food)].RemovePer * kHour;
    // A meal, and a potion bought with coins, a few seconds after a tick; then a kill, and an hour away.
    house::Needs().AddToRoomx(40, Need::Food);
    house::Ui().AdSleepPotion(true);
    Play(3);
    ASSERT_EQ(PrefsSave::Coins(), 50);
    KillAndRestart(kHour);
    EnterHouse();
    Play(1);
    EXPECT_NEAR(house::Needs().Of(Need::Food), 70 - perHour, 0.2f);
    EXPECT_GT(house::Needs().Of(Need::Energy), 50);
}

TEST_F(NeedTick, HerFaceShowsWhatTheTimeAwayLeftHerNeeding) {
    // Content when the child left, each need but one high; an hour or more later that one has run low.
    const std::vector<std::tuple<std::array<float, 4>, double, std::string>> cases{
        {{80, 25, 80, 80}, 1, "Kitchen_Iddle"},
        {{80, 80, 80, 25}, 1, "Bedroom_Iddle"},
        {{25, 80, 80, 80}, 1, "Sad_Iddle"},
        {{80, 80, 25, 80}, 1, "DirtyIddle"},
    };
    for (const auto& [needs, hours, idle] : cases) {
        Restart();
        StoreNeeds(needs[0], needs[1], needs[2], needs[3]);
        EnterHouse();
        Play(1);
        ASSERT_EQ(HerState(), "Normal_Iddle");
        Restart(hours * kHour);
        EnterHouse();
        Play(1);
        EXPECT_EQ(HerState(), idle) << needs[0] << " " << needs[1] << " " << needs[2] << " " << needs[3];
    }

    // So too after twenty minutes in a mini-game, which hands the house back anew.
    Restart();
    StoreNeeds(80, 22, 80, 80);
    Saves().SetInt("IsDirty", 0);
    EnterHouse();
    Play(1);
    ASSERT_EQ(HerState(), "Normal_Iddle");
    Scenes::Load("Vorero Diva");
    Play(1);
    clock.Advance(kHour / 3);
    Scenes::Load("Main");
    Play(1);
    EXPECT_EQ(HerState(), "Kitchen_Iddle");
}

TEST_F(NeedTick, TheRemindersCountFromTheNeedsThatTheTimeAwayLeft) {
    StoreNeeds(80, 60, 80, 80);
    EnterHouse();
    Play(1);
    Restart(kHour);
    EnterHouse();
    Play(1);  // No room changes after the first, and a kill: nothing else sends them.
    std::string last;
    for (const std::string& call : host.Calls()) {
        if (call.starts_with("SendNotif ")) last = call.substr(std::string_view{"SendNotif "}.size());
    }
    const RoomValue& food = house::Needs().RoomValues[IndexOf(Need::Food)];
    const std::string foodLeft = last.substr(last.find('_') + 1);
    EXPECT_NEAR(std::stof(foodLeft), food.Valuee / food.RemovePer, 60) << last;
}

TEST_F(NeedTick, TheReminderTellsWhenEachNeedRunsOut) {
    StoreNeeds(50, 80, 25, 100);
    EnterHouse();
    float loss = 1;
    for (RoomValue& need : house::Needs().RoomValues) need.RemovePer = loss /= 2;
    house::Rooms().GoToRoom(RoomId::Kitchen);
    EXPECT_EQ(host.Calls().back(), "SendNotif 100_320_200_1600_0_1");
}

}  // namespace
}  // namespace nuvi
