/*
 * Seeds saved values, enters the house, reports progress on the day's tasks and then checks the
 * saves, the food stock and the list on screen. What a test stores has to be written before
 * `Enter`, since entering is what builds the list from it. Reports then go through the static
 * `TaskCurrect::Report`, and a stretch of played time lets rewards and panels settle before the
 * screen is read.
 */
#include "house/items/catalogue.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/tasks/task_currect.h"
#include "progress/wheels/spinner_control.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/time/time_stamp.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using namespace std::chrono_literals;

constexpr TimeStamp kSetBegan{"sysStringTask"};

class Tasks : public HouseTest {
protected:
    void Enter() {
        EnterHouse();
        Play(1.2f);
    }
    // Sums the units of food ids 0 to 57, so a test can tell how much was paid without knowing
    // which food it was.
    static int FoodInStock() {
        int units = 0;
        for (int id = 0; id < 58; ++id) units += Saves().GetInt(key::Food(id));
        return units;
    }
};

TEST_F(Tasks, TheSetChangesAfterAFullDayAndWrapsRound) {
    // A set lasts until 24 hours have passed: 23 h 58 min keeps set 1 and 24 h moves to 2. However
    // old the stamp, the step is one: 100 h takes 3 round to 0. A stamp 50 hours ahead of the
    // clock changes nothing, and a stored 99 that names no set becomes 0.
    const struct {
        std::chrono::minutes age;
        int stored, expected;
    } cases[] = {{23h + 58min, 1, 1}, {24h, 1, 2}, {100h, 3, 0}, {-50h, 2, 2}, {0h, 99, 0}};
    Saves().SetBool("FirstTime", true);
    for (const auto& [age, stored, expected] : cases) {
        kSetBegan.Write(Time::Now() - age);
        Saves().SetInt("CurrectTask", stored);
        Saves().SetInt("Task0", 2);
        Enter();
        EXPECT_EQ(Saves().GetInt("CurrectTask"), expected) << age.count();
        // Progress is cleared only with the change by age; the stored 99 is put right to 0 and its
        // 2 stays.
        EXPECT_EQ(TaskCurrect::instance->ListOfTasks[0].HowMuchHave, age >= 24h ? 0 : 2) << age.count();
    }
}

TEST_F(Tasks, AnUnreadableStampIsReplaced) {
    Saves().SetBool("FirstTime", true);
    Prefs().SetString("sysStringTask", "yesterday");
    Enter();
    EXPECT_TRUE(kSetBegan.Read());
}

TEST_F(Tasks, ReportsAddUpShowHowFarTheyCameAndPayOnce) {
    Enter();
    const int before = FoodInStock();
    const Image& ring = *house::Ui().CaseForTask->Find("TaskRow0/Progress")->Get<Image>();
    EXPECT_EQ(ring.fill, 0);
    TaskCurrect::Report("Spiral", 4);
    EXPECT_EQ(FoodInStock(), before);
    EXPECT_FLOAT_EQ(ring.fill, 4.0f / 5);
    TaskCurrect::Report("spiral", 3);
    // The total goes 4, 7 and stays: the second report passes the goal of 5 and pays 11 units, and
    // the third finds the task done, so neither the saved 7 nor the stock moves again.
    TaskCurrect::Report("spiral", 3);
    EXPECT_EQ(Saves().GetInt("Task0"), 7);
    EXPECT_EQ(FoodInStock(), before + 11);
    Play(1.5f);
    EXPECT_EQ(house::Ui().CountTasksText->text, "3");
    EXPECT_TRUE(Scenes::Find("TaskRow0/Done")->IsActive());
    EXPECT_FALSE(ring.Owner().ActiveSelf());
}

TEST_F(Tasks, ATaskWhoseRewardIsTheWheelOpensTheListOnceTheWheelHasGoneAndTheListHoldsTheHouse) {
    // The day's set whose last task is to leave the wardrobe dressed up.
    Saves().SetInt("CurrectTask", 3);
    Enter();
    TaskCurrect::Report("wardrobeall", 1);
    SpinnerControl& wheel = *SpinnerControl::instance;
    Play(2);
    EXPECT_TRUE(IsOpen(wheel.SpinnerPanel));
    EXPECT_FALSE(house::Ui().TaskToDo->ActiveSelf());
    wheel.SpinIt();
    Play(5);
    wheel.CollectCallIt(false);
    Play(3);
    EXPECT_FALSE(wheel.SpinnerPanel->ActiveSelf());
    EXPECT_TRUE(IsOpen(house::Ui().TaskToDo));
    EXPECT_FALSE(house::IsFree());
    house::Ui().EDToDoList(false);
    Play(1.5f);
    EXPECT_TRUE(house::IsFree());
}

TEST_F(Tasks, ATaskWithNothingLeftToGiveIsHiddenAndCountsNothing) {
    // All is hers when the list is built, or becomes hers before the list opens again.
    for (const bool boughtLater : {false, true}) {
        SCOPED_TRACE(boughtLater ? "bought later" : "had before");
        Restart();
        const auto own = [](int owned) {
            for (int item = 1; item < 30; ++item) Saves().SetInt(key::Ownership(RoomId::Living, "Sofa", item), owned);
        };
        own(boughtLater ? 0 : 1);
        Enter();
        if (boughtLater) {
            // The list is already built here, so only opening it again can hide the row.
            own(1);
            house::Ui().EDToDoList(true);
            Play(1.5f);
        }
        TaskCurrect::Report("ring2", 50);
        EXPECT_EQ(Saves().GetInt("Task2"), 0);
        EXPECT_FALSE(house::Ui().CaseForTask->Find("TaskRow2")->ActiveSelf());
        EXPECT_EQ(house::Ui().CountTasksText->text, "3");
    }
}

TEST_F(Tasks, AnItemRowShowsTheVeryItemThatItsTaskGives) {
    using Catalogue = ChangeItemsScriptable;
    constexpr RoomId kRoom = RoomId::Living;
    constexpr int kSofas = 2;
    Enter();
    const Image& picture = *house::Ui().CaseForTask->Find("TaskRow2")->Child(2)->Child(0)->Child(0)->Get<Image>();
    EXPECT_EQ(picture.sprite, Catalogue::WhatSprite(kRoom, kSofas, 1));
    // Bought meanwhile in the shop: the list shows the next one when it opens again.
    Catalogue::BuyIt(kRoom, kSofas, 1);
    house::Ui().EDToDoList(true);
    Play(1);
    EXPECT_EQ(picture.sprite, Catalogue::WhatSprite(kRoom, kSofas, 2));
    TaskCurrect::Report("ring2", 10);
    EXPECT_TRUE(Catalogue::IsBuyed(kRoom, kSofas, 2));
    EXPECT_FALSE(Catalogue::IsBuyed(kRoom, kSofas, 3));
    Play(2);
    // Item 2 is hers by now, yet the row keeps the item it gave and doesn't move on to item 3.
    EXPECT_EQ(picture.sprite, Catalogue::WhatSprite(kRoom, kSofas, 2)) << "the done row, open again";
}

TEST_F(Tasks, AMiniGameResultIsCreditedOnce) {
    Enter();
    Ads::CurrectMiniGame = 3;
    Ads::HowMuchPoints = 12;
    // The first load credits the 12 points and sets the pending game to -1, so the second finds
    // nothing to add and Task1 stays at 12, not 24.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Main");
        Play(1);
    }
    EXPECT_EQ(Saves().GetInt("Task1"), 12);
    EXPECT_TRUE(ChangeItemsScriptable::IsBuyed(RoomId::Bathroom, 4, 1));
    EXPECT_EQ(int{Ads::CurrectMiniGame}, -1);
}

}  // namespace
}  // namespace nuvi
