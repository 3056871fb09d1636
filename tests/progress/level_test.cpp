/*
 * Plays sessions of the house from prepared saves and checks that level-ups, their chests, the two
 * wheels and the welcome gift pay what they show, once, even across a kill. A test mostly stores
 * its starting values, enters the house so that they are read, acts through the managers or by
 * touch, lets time pass and then compares the balance and the saved keys. Saved values outlive a
 * restart, so the looping tests put back the keys they depend on. Objects of the house belong to
 * one run and are looked up again after a restart.
 */
#include <set>

#include "house/bonus/collect_50k.h"
#include "house/items/catalogue.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "platform/input/pointer.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "progress/level/level_up_chest_manager.h"
#include "progress/tasks/task_currect.h"
#include "progress/wheels/spinner_control.h"
#include "services/bridge/ads.h"
#include "services/time/time_stamp.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using Level = HouseTest;

// The bar is full at 100, so 95 + 10 overfills it while arranging holds the level-up back. The two
// gains after that arrive on a bar that is already full, half a second apart, and must neither
// start a second level-up nor carry over: the level goes from 2 to 3 and the bar to 0.
TEST_F(Level, AFullBarWaitsWhileTheRoomIsBeingArrangedAndLevelsUpOnce) {
    Saves().SetInt("Level", 2);
    Saves().SetFloat("LevelPrec", 95);
    EnterHouse();
    house::Rooms().GoToArrang(true);
    house::Level().AdLevelFloatDirect(10);
    Play(3);
    EXPECT_EQ(*LevelManager::Level, 2);

    house::Rooms().GoToArrang(false);
    for (int gain = 0; gain < 2; ++gain) {
        house::Level().AdLevelFloatDirect(10);
        Play(0.5f);
    }
    Play(6);
    EXPECT_EQ(Saves().GetInt("Level"), 3);
    EXPECT_EQ(Saves().GetFloat("LevelPrec"), 0);
    EXPECT_TRUE(Scenes::IsLoaded("Birthday"));
}

// A full bar shows a level-up to come: a panel over the house as it fills, or as the game starts with it full, holds
// the party back only until the panel is closed, where it then waited for experience that might not come for days.
// A full bar waits for what holds the house, and then levels up with nothing more to gain.
TEST_F(Level, AFullBarLevelsUpOnceWhatHoldsTheHouseIsGone) {
    // Each row names a hold, says whether the bar is full from the start, and gives the switch
    // that sets the hold and lifts it again. Lifting it at the end of a round also keeps the teeth
    // flag, which is static, from leaking into a later round.
    const struct {
        const char* hold;
        bool atStart;
        std::function<void(bool)> held;
    } holds[] = {
        {"a panel, as the bar fills", false, [](bool on) { house::Ui().Exit(on); }},
        {"a panel, full at the start", true, [](bool on) { house::Ui().Exit(on); }},
        {"arranging", false, [](bool on) { house::Rooms().GoToArrang(on); }},
        {"the teeth", false, [](bool on) { ValueManager::IsInTeeths = on; }},
    };
    for (const auto& [hold, atStart, held] : holds) {
        SCOPED_TRACE(hold);
        Restart();
        Saves().SetInt("Level", 2);
        // A stored 100 is full with no gain at all, while 99 needs the gain of 50 given below,
        // which comes after the hold is set.
        Saves().SetFloat("LevelPrec", atStart ? 100 : 99);
        Saves().Delete(LevelManager::kChestDueKey);  // The chest of the round before.
        EnterHouse();
        held(true);
        if (!atStart) house::Level().AdLevelFloatDirect(50);
        // Six seconds are well over the two that the bar takes to fill, so a level still at 2
        // shows that the hold works and not that the bar is slow.
        Play(6);
        ASSERT_EQ(Saves().GetInt("Level"), 2);
        // No experience is added from here on: lifting the hold has to be enough to start the
        // level-up.
        held(false);
        Play(4);
        EXPECT_EQ(Saves().GetInt("Level"), 3);
        EXPECT_TRUE(*LevelManager::AlreadyGoToBirthday);
    }
}

TEST_F(Level, ABarLeftFullByAKillBeforeItsLevelUpLeadsToItAtTheNextLaunch) {
    Saves().SetInt("Level", 2);
    Saves().SetFloat("LevelPrec", 99);
    EnterHouse();
    // The bar fills in two seconds, and then the party begins.
    house::Level().AdLevelFloatDirect(50);
    // Halfway through the two seconds of filling. The next launch gains nothing, so the level-up
    // there can come only from what was already stored by this moment.
    Play(1);
    ASSERT_EQ(Saves().GetInt("Level"), 2);
    KillAndRestart(60);
    EnterHouse();
    Play(3);
    EXPECT_TRUE(*LevelManager::AlreadyGoToBirthday);
    Play(10);
    EXPECT_EQ(Saves().GetInt("Level"), 3);
}

TEST_F(Level, AKillDuringTheLevelUpOrItsPartyLeavesItsChestDueAtTheNextLaunch) {
    // Killed on the level-up panel, in the party, and as the chest is about to show.
    for (const float killAt : {1.0f, 6.0f, 15.0f}) {
        SCOPED_TRACE(killAt);
        Restart();
        // A purse of 5 makes the sums below plain: the chest for reaching level 5 brings 300, so
        // 305 is paid once, 5 is not paid and 605 is paid twice.
        Prefs().SetInt("Coins", 5);
        Saves().SetInt("Level", 4);
        Saves().SetFloat("LevelPrec", 99);
        EnterHouse();
        house::Level().AdLevelFloatDirect(50);
        // The bar fills in two seconds, so this stops just after the level-up has begun, and
        // killAt counts on from here.
        Play(2.1f);
        ASSERT_TRUE(*LevelManager::AlreadyGoToBirthday);
        Play(killAt);
        // Has to be asked before the kill, which takes the scene with it. A chest that was already
        // on screen need not open again, as its coins are then held as due.
        const bool chestShown = static_cast<bool>(Scenes::Find<LevelUpChestManager>());
        KillAndRestart(60);
        EnterHouse();
        Play(4);
        EXPECT_EQ(Saves().GetInt("Level"), 5);
        // The chest that the level-up promised opens, once, or its coins were already held due.
        EXPECT_TRUE(chestShown || Scenes::Find<LevelUpChestManager>()) << "no chest after the kill";
        EXPECT_FALSE(*LevelManager::AlreadyGoToBirthday);
        // Taps the middle of the screen until the chest has given way to its wheel. The limit of
        // 400 ends the loop when no chest opened in this launch, which is also why the wheel is
        // looked for again before it is spun.
        for (int tap = 0; tap < 400 && !Scenes::Find<SpinnerControl1>(); ++tap) {
            Tap(Screen::Size() / 2.0f);
            Frames(3);
        }
        if (const Ref<SpinnerControl1> wheel = Scenes::Find<SpinnerControl1>()) wheel->SpinIt();
        Play(10);
        EXPECT_EQ(PrefsSave::Coins(), 305);
        // A second kill, after the payment: neither the chest nor its coins may come back.
        KillAndRestart(60);
        EnterHouse();
        Play(4);
        EXPECT_FALSE(Scenes::Find<LevelUpChestManager>()) << "the chest opened twice";
        EXPECT_EQ(PrefsSave::Coins(), 305);
    }
}

// The party has its way on to the chest, and the back key takes it, as it leaves every other scene.
TEST_F(Level, TheBackKeyEndsThePartyAndOpensItsChest) {
    Saves().SetInt("Level", 4);
    Saves().SetFloat("LevelPrec", 99);
    EnterHouse();
    house::Level().AdLevelFloatDirect(50);
    // Covers the two seconds of filling and the level-up panel, so that the party's scene is
    // loaded before the back key is sent.
    Play(6);
    ASSERT_TRUE(Scenes::IsLoaded("Birthday"));
    Use<Input>().Post({Input::Event::Kind::Back});
    Play(1.5f);
    EXPECT_FALSE(Scenes::IsLoaded("Birthday"));
    EXPECT_TRUE(Scenes::Find<LevelUpChestManager>());
}

// The chest is opened directly, with no level-up before it. The pauses stand for a hasty, a quick
// and a slow player, and the balance is compared with the one before the chest because the rounds
// share one purse.
TEST_F(Level, HoweverTheChestIsTappedItPaysOnceAndTimeRunsAsBefore) {
    Saves().SetInt("Level", 11);
    EnterHouse();
    for (const int framesBetweenTaps : {0, 3, 40}) {
        const int before = PrefsSave::Coins();
        house::Level().EDLevelUpChest(true);
        for (int tap = 0; tap < 400 && !Scenes::Find<SpinnerControl1>(); ++tap) {
            Tap(Screen::Size() / 2.0f);
            Frames(framesBetweenTaps);
        }
        // Guards against hasty taps leaving the game sped up or stopped once the wheel is there.
        EXPECT_EQ(Time::Scale(), 1);
        // The second spin comes while the first is under way and must change nothing.
        for (int tap = 0; tap < 2; ++tap) Scenes::Find<SpinnerControl1>()->SpinIt();
        Play(8);
        EXPECT_EQ(PrefsSave::Coins() - before, 400);
        EXPECT_TRUE(house::IsFree());
    }
    // Things that were given are saved under keys containing "Asset". Three chests were opened, so
    // three such entries mean one thing from each, in spite of the double spins.
    EXPECT_EQ(std::ranges::count_if(Saves().All(),
                                    [](const auto& entry) { return entry.first.find("Asset") != std::string::npos; }),
              3);
}

// Kills the game at twelve points, from 0 to 220 in steps of 20, while the chest is tapped open.
// Coins not yet paid at the kill must be paid by the time the house has been entered again.
TEST_F(Level, AKillAtAnyMomentOfTheChestLeavesItsCoinsPaidOrDue) {
    Saves().SetInt("Level", 11);
    for (int killAt = 0; killAt < 240; killAt += 20) {
        SCOPED_TRACE(killAt);
        Restart();
        Prefs().SetInt("Coins", 5);
        // As a level-up leaves it, where the kill before may have left the chest's wheel due.
        Saves().SetInt(LevelManager::kChestDueKey, LevelManager::kChestDue);
        EnterHouse();
        house::Level().EDLevelUpChest(true);
        Play(0.4f);
        ASSERT_TRUE(Scenes::Find<LevelUpChestManager>());
        for (int frame = 0; frame < killAt; frame += 4) {
            Tap(Screen::Size() / 2.0f);
            Frames(2);
        }
        KillAndRestart();
        EnterHouse();
        // 5 in the purse and 400 from the chest make 405; one coin over is accepted, but not a
        // coin too few.
        EXPECT_THAT(PrefsSave::Coins(), testing::AllOf(testing::Ge(405), testing::Le(406)));
    }
}

TEST_F(Level, ThePrizeWheelPaysOnceWhatStopsUnderItsPointer) {
    EnterHouse();
    SpinnerControl& wheel = *SpinnerControl::instance;
    // Makes the rows pay coins, a different sum each (10, 11, 12 and so on), so that the amount
    // paid tells which row won. The rows stay as set here for all twelve rounds.
    for (int row = 0; row < Wheel::kRows; ++row) wheel.ListWhatGet[row] = {0, 10 + row};
    for (int round = 0; round < 12; ++round) {
        const int before = PrefsSave::Coins();
        wheel.SpinnerED(true);
        for (int tap = 0; tap < 2; ++tap) wheel.SpinIt();
        Play(5);
        // The pointer is at the top, so the winner is the sector that stands highest once the
        // wheel has stopped.
        const auto top =
            std::ranges::max_element(wheel.sectors, {}, [](const Ref<Object>& sector) { return sector->Position().y; });
        // The first answer counts and the second must be ignored: in an even round a plain collect
        // may not be doubled afterwards, and in an odd one the doubling may not happen twice.
        for (const bool doubled : {round % 2 == 1, true}) wheel.CollectCallIt(doubled);
        Play(1);
        const std::string held = wheel.WonPrize->GetInTree<Text>()->text;
        Play(2);
        // In round 5, for instance, sector 3 at the top pays (10 + 3) * 2 = 26, and in round 4 it
        // pays 13.
        EXPECT_EQ(PrefsSave::Coins() - before, (10 + (top - wheel.sectors.begin())) * (1 + round % 2));
        EXPECT_EQ(held, std::to_string(PrefsSave::Coins() - before)) << "the prize held up";
    }
}

TEST_F(Level, TheChestWheelGivesTheThingWhosePictureStopsUnderItsPointer) {
    Saves().SetInt("Level", 11);
    EnterHouse();
    for (int chest = 0; chest < 6; ++chest) {
        house::Level().EDLevelUpChest(true);
        for (int tap = 0; tap < 400 && !Scenes::Find<SpinnerControl1>(); ++tap) {
            Tap(Screen::Size() / 2.0f);
            Frames(3);
        }
        SpinnerControl1& wheel = *Scenes::Find<SpinnerControl1>();
        struct Offered {
            RoomId room;
            int what, item;
        };
        // Notes what the rows offer before the spin, because the free item of a kind is a
        // different one once the prize has been given. An item of -1 means that nothing of the
        // kind is free, and the search below passes over it.
        std::vector<Offered> offered;
        for (const Collection& row : wheel.ListWhatGet) {
            const auto room = static_cast<RoomId>(row.What);
            offered.push_back({room, row.HowMuch, ChangeItemsScriptable::WhatsFree(room, row.HowMuch)});
        }
        wheel.SpinIt();
        Play(4);
        const auto top =
            std::ranges::max_element(wheel.sectors, {}, [](const Ref<Object>& sector) { return sector->Position().y; });
        // The picture is read while the wheel stands still, and the prize is looked up after four
        // seconds more. The two must agree, as the picture is all that the player saw.
        const Asset<Sprite> shown = (*top)->GetInTree<Image>()->sprite;
        Play(4);
        const auto given = std::ranges::find_if(offered, [](const Offered& thing) {
            return thing.item != -1 && ChangeItemsScriptable::IsBuyed(thing.room, thing.what, thing.item);
        });
        ASSERT_NE(given, offered.end());
        EXPECT_EQ(shown, ChangeItemsScriptable::WhatSprite(given->room, given->what, given->item)) << chest;
        ASSERT_TRUE(house::IsFree());
    }
}

// One clock, killAt, is shared out over the stages: up to 0.5 s with the panel open, up to 5 s of
// turning, and the rest after the prize is collected. A kill at 7 s thus falls 1.5 s after
// collecting.
TEST_F(Level, AKillAtAnyMomentOfAWheelsTurnLeavesItsPrizePaidOrOfferedAgain) {
    for (float killAt = 0; killAt < 9; killAt += 0.5f) {
        SCOPED_TRACE(killAt);
        Restart();
        Prefs().SetInt("Coins", 0);
        EnterHouse();
        const auto coinsOnly = [] {
            SpinnerControl& wheel = *SpinnerControl::instance;
            for (int row = 0; row < Wheel::kRows; ++row) wheel.ListWhatGet[row] = {0, 10 + row};
            return &wheel;
        };
        SpinnerControl* wheel = coinsOnly();
        wheel->SpinnerED(true);
        Frames(1);
        Play(std::min(killAt, 0.5f));
        wheel->SpinIt();
        Play(std::clamp(killAt - 0.5f, 0.0f, 5.0f));
        // The winning row is the one before the stop place, wrapping round: place 3 gives row 2
        // and 12 coins, and place 0 gives the last row. Adding kRows first keeps the remainder
        // from going negative.
        const int won = 10 + (wheel->StopPlace() + Wheel::kRows - 1) % Wheel::kRows;
        if (killAt > 5.5f) wheel->CollectCallIt(false);
        Play(std::max(killAt - 5.5f, 0.0f));
        KillAndRestart(60);
        EnterHouse();
        // The restart made a new wheel with its own rows, so the pointer is fetched again and the
        // coin rows are written once more.
        wheel = coinsOnly();
        Play(1.5f);
        // An open panel means the turn is still owed. Its prize is held against the sum worked out
        // before the kill, so the repeated turn has to stop at the same place.
        if (wheel->SpinnerPanel->IsActive()) {
            wheel->SpinIt();
            Play(5);
            wheel->CollectCallIt(false);
            Play(3);
        }
        EXPECT_THAT(PrefsSave::Coins(), testing::AllOf(testing::Ge(won), testing::Le(won + 1)));
        EXPECT_TRUE(house::IsFree());
    }
}

TEST_F(Level, StoredNumbersOutOfTheirRangeReadAsTheNearestSoundOnes) {
    const struct {
        const char* key;
        double stored;
        std::function<double()> read;
        double expected;
    } cases[] = {
        {"Level", 99, [] { return *LevelManager::Level; }, 30},
        {"Level", 31, [] { return *LevelManager::Level; }, 30},
        {"Level", -4, [] { return *LevelManager::Level; }, 1},
        {"ValueKitchen", 150, [] { return house::Needs().Of(Need::Food); }, 100},
        {"ValueKitchen", -20, [] { return house::Needs().Of(Need::Food); }, 0},
        {"Task0", -50, [] { return TaskCurrect::instance->ListOfTasks.at(0).HowMuchHave; }, 0},
    };
    for (const auto& [key, stored, read, expected] : cases) {
        Restart();
        // The need is stored as a float and the others as whole numbers, so the damaged value has
        // to be written in the kind that is read back.
        if (std::string{key} == "ValueKitchen") {
            Saves().SetFloat(key, static_cast<float>(stored));
        } else {
            Saves().SetInt(key, static_cast<int>(stored));
        }
        EnterHouse();
        EXPECT_NEAR(read(), expected, 0.01) << key << " stored as " << stored;
    }

    // A day's stamp far ahead, as a damaged store may hold, holds back the bonus for a day only.
    Restart();
    Saves().SetInt("CountDayCollection", 2);
    TimeStamp{"sysStringDaily"}.Write(Time::Now() + std::chrono::days{4000});
    EnterHouse();
    Play(1);
    EXPECT_FALSE(house::Ui().DailyPanel->IsActive());
    // 25 hours later, an hour past the day. The bonus can open here only if the first start did
    // not leave the far-off stamp to be waited out.
    Restart(25 * 3600);
    EnterHouse();
    Play(1);
    EXPECT_TRUE(house::Ui().DailyPanel->IsActive());
}

TEST_F(Level, AWheelRowOfNoKnownKindPaysNothing) {
    const auto bought = [] {
        return std::ranges::count_if(Saves().All(),
                                     [](const auto& entry) { return entry.first.find("Asset") != std::string::npos; });
    };
    Saves().SetInt("Level", 11);
    EnterHouse();
    SpinnerControl& wheel = *SpinnerControl::instance;
    // Gives all rows the same kind, so the outcome does not depend on where the wheel stops.
    wheel.ListWhatGet.fill({1, 10});
    int before = PrefsSave::Coins();
    wheel.SpinnerED(true);
    wheel.SpinIt();
    Play(5);
    wheel.CollectCallIt(false);
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), before);

    house::Level().EDLevelUpChest(true);
    for (int tap = 0; tap < 400 && !Scenes::Find<SpinnerControl1>(); ++tap) {
        Tap(Screen::Size() / 2.0f);
        Frames(3);
    }
    SpinnerControl1& chest = *Scenes::Find<SpinnerControl1>();
    chest.ListWhatGet.fill({static_cast<int>(RoomId::Stage), 0});
    // Lets the chest's own coins arrive before the balance is noted; otherwise they would count as
    // a prize of the wheel.
    Play(3);
    before = PrefsSave::Coins();
    const auto boughtBefore = bought();
    chest.SpinIt();
    Play(8);
    EXPECT_EQ(PrefsSave::Coins(), before);
    EXPECT_EQ(bought(), boughtBefore);
    EXPECT_TRUE(house::IsFree());
}

TEST_F(Level, TheNeedleMultipliesTheWelcomeCoinsOnce) {
    // The sign of the angle makes no difference: 10 and -18 both give 4, while -50 lies further
    // out than 47 and gives 2.
    for (const auto& [degrees, times] : {std::pair{10.f, 4}, {-18.f, 4}, {30.f, 3}, {47.f, 3}, {-50.f, 2}}) {
        EXPECT_EQ(Collect50k::MultiplierAt(degrees), times) << degrees;
    }
    Prefs().Delete(key::kGiftOffered);
    EnterHouse();
    Answer("SetVideoTrue");
    Play(2);
    Touch("Multiply");
    // Read after the touch has stopped the needle and before the answers, the second of which must
    // not pay again.
    const int times = Collect50k::MultiplierAt(house::Rooms().Collect50kPanel->Rotator->LocalEuler().z);
    for (int answer = 0; answer < 2; ++answer) Answer("VideoEndedGood", "WVMultiplyCoins");
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), 1000 * times);
}

/// The angle of the needle's tip about the centre of the dial's arcs, which the face is drawn about (its pivot), as
/// the child sees it.
float DrawnAngle(const Collect50k& panel) {
    Object& needle = *panel.Rotator;
    const Object* face = nullptr;
    // Walks the tree and keeps the last object that has an image, leaving out the needle with all
    // below it, so that the needle's own picture is not taken for the face.
    std::function<void(const Object&)> look = [&](const Object& object) {
        if (&object == &needle) return;
        if (object.Get<Image>()) face = &object;
        for (const Ref<Object>& child : object.Children()) look(*child);
    };
    look(panel.Slider->Owner());
    const Vec3 tip = needle.ToWorld({0, AreaOf(needle).max.y, 0}) - face->Position();
    // Zero is straight up and angles grow anticlockwise, as a rotation about z does: a tip up and
    // to the left by equal amounts gives atan2(1, 1), which is 45 degrees.
    return glm::degrees(std::atan2(-tip.x, tip.y));
}

TEST_F(Level, TheDialPaysTheSectorThatTheNeedlesTipPointsAtAndItsSwingReachesEachOne) {
    Prefs().Delete(key::kGiftOffered);
    EnterHouse();
    Answer("SetVideoTrue");
    Play(0.6f);
    Collect50k& panel = *house::Rooms().Collect50kPanel;
    std::set<int> reached;
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        reached.insert(Collect50k::MultiplierAt(DrawnAngle(panel)));
    }
    EXPECT_THAT(reached, testing::ElementsAre(2, 3, 4));

    Touch("Multiply");
    // Folds the angle into -180 to 180, so that 350 becomes -10.
    const float stopped = std::remainder(panel.Rotator->LocalEuler().z, 360.0f);
    const int drawn = Collect50k::MultiplierAt(DrawnAngle(panel));
    // Turns the needle by hand to angles on both sides, to show that the sector drawn under the
    // tip is the one reckoned from the rotation.
    for (const float degrees : {0.f, 12.f, 30.f, -40.f, 55.f, -70.f}) {
        panel.Rotator->SetLocalEuler({0, 0, degrees});
        EXPECT_EQ(Collect50k::MultiplierAt(DrawnAngle(panel)), Collect50k::MultiplierAt(degrees)) << degrees;
    }
    // Back to where the touch stopped it, as the payment has to match the sector noted before the
    // needle was turned by hand.
    panel.Rotator->SetLocalEuler({0, 0, stopped});
    Answer("VideoEndedGood", "WVMultiplyCoins");
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), 1000 * drawn);
}

}  // namespace
}  // namespace nuvi
