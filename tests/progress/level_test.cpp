#include "platform/ui/image.h"
#include "progress/bonus/collect_50k.h"
#include "progress/level/level_manager.h"
#include "progress/level/level_up_chest_manager.h"
#include "progress/wheels/spinner_control.h"
#include "services/bridge/ads.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using Level = HouseTest;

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
        EXPECT_EQ(Time::Scale(), 1);
        for (int tap = 0; tap < 2; ++tap) Scenes::Find<SpinnerControl1>()->SpinIt();
        Play(8);
        EXPECT_EQ(PrefsSave::Coins() - before, 400);
        EXPECT_TRUE(house::IsFree());
    }
    EXPECT_EQ(std::ranges::count_if(Saves().All(),
                                    [](const auto& entry) { return entry.first.find("Asset") != std::string::npos; }),
              3);
}

TEST_F(Level, ThePrizeWheelPaysOnceWhatStopsUnderItsPointer) {
    EnterHouse();
    SpinnerControl& wheel = *SpinnerControl::instance;
    for (int row = 0; row < Wheel::kRows; ++row) wheel.ListWhatGet[row] = {0, 10 + row};
    for (int round = 0; round < 12; ++round) {
        const int before = PrefsSave::Coins();
        wheel.SpinnerED(true);
        for (int tap = 0; tap < 2; ++tap) wheel.SpinIt();
        Play(5);
        const auto top =
            std::ranges::max_element(wheel.sectors, {}, [](const Ref<Object>& sector) { return sector->Position().y; });
        for (const bool doubled : {round % 2 == 1, true}) wheel.CollectCallIt(doubled);
        Play(3);
        EXPECT_EQ(PrefsSave::Coins() - before, (10 + (top - wheel.sectors.begin())) * (1 + round % 2));
    }
}

TEST_F(Level, AWheelRowOfNoKnownKindPaysNothing) {
    const auto bought = [] {
        return std::ranges::count_if(Saves().All(),
                                     [](const auto& entry) { return entry.first.find("Asset") != std::string::npos; });
    };
    Saves().SetInt("Level", 11);
    EnterHouse();
    SpinnerControl& wheel = *SpinnerControl::instance;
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
    for (const auto& [degrees, times] : {std::pair{10.f, 4}, {-18.f, 4}, {30.f, 3}, {47.f, 3}, {-50.f, 2}}) {
        EXPECT_EQ(Collect50k::MultiplierAt(degrees), times) << degrees;
    }
    Prefs().Delete(key::kGiftOffered);
    EnterHouse();
    Answer("SetVideoTrue");
    Play(2);
    Touch("Multiply");
    const int times = Collect50k::MultiplierAt(house::Rooms().Collect50kPanel->Rotator->LocalEuler().z);
    for (int answer = 0; answer < 2; ++answer) Answer("VideoEndedGood", "WVMultiplyCoins");
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), 1000 * times);
}

}  // namespace
}  // namespace nuvi
