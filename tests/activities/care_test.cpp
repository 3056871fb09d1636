#include "activities/bath/bathroom.h"
#include "activities/bath/drag_shower.h"
#include "activities/bed/bedroom_control.h"
#include "activities/kitchen/drag_food.h"
#include "activities/kitchen/food_manager.h"
#include "platform/particles/particle_effect.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "services/bridge/rewards.h"
#include "services/enum_control.h"
#include "services/scene_names.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using testing::ElementsAre;

class CareTest : public HouseTest {
protected:
    CareTest() {
        EnterHouse();
        for (int id = 0; id < FoodCount(); ++id) Saves().Delete(key::Food(id));
    }

    static int FoodCount() { return static_cast<int>(LoadAsset<FoodScriptable>("foods")->FoodCollection.size()); }

    static void SetNeeds(std::array<float, kNeedCount> values) {
        for (int need = 0; need < kNeedCount; ++need) house::Needs().RoomValues[need].Load(values[need]);
    }
    static Vec2 PointOf(const std::string& path) {
        return Camera::Main()->WorldToScreen(Scenes::Find(path)->Position());
    }
    static int Stock(int id) { return Saves().GetInt(key::Food(id)); }

    FoodManager& EnterKitchenWith(std::initializer_list<int> foods) {
        for (const int id : foods) LoadAsset<FoodScriptable>("foods")->BuyElement(id);
        house::Rooms().GoToRoom(RoomId::Kitchen);
        Play(0.3f);
        return *FoodManager::instance;
    }

    /// So quickly that she has no time to turn away.
    void Feed(int id) {
        Press(PointOf(fmt::format("FoodPlate{}/Serving/Food", id)));
        MoveTo(PointOf("EatColl"));
        Play(0.1f);
        Release();
        Play(0.6f);
    }

    void EnterBath() {
        house::Rooms().GoToRoom(RoomId::Bathroom);
        Scenes::Add(scene::kBathroom);
        Play(1);
    }
};

TEST_F(CareTest, EachFoodServesItsOwnNeedAndIsRefusedWhenThatIsFull) {
    struct Case {
        int id;
        std::array<float, kNeedCount> before, after;
    };
    for (const auto& [id, before, after] : std::vector<Case>{
             {0, {30, 30, 30, 30}, {30, 55, 30, 30}},  // An amount of 15 gives 25.
             {45, {30, 30, 30, 30}, {30, 44, 30, 30}},
             {food::kJoyPotion, {30, 100, 30, 30}, {80, 100, 30, 30}},
             {food::kWonderPotion, {30, 100, 30, 30}, {80, 100, 80, 80}},
             {food::kEnergyPotion, {30, 30, 30, 100}, {30, 30, 30, 100}},
             {1, {30, 100, 30, 30}, {30, 100, 30, 30}},
         }) {
        SCOPED_TRACE(id);
        EnterKitchenWith({id});
        Play(0.5f);
        SetNeeds(before);
        Feed(id);
        for (int need = 0; need < kNeedCount; ++need) {
            EXPECT_NEAR(house::Needs().RoomValues[need].Valuee, after[need], 0.1f);
        }
        EXPECT_EQ(Stock(id), before == after ? 1 : 0);
    }
}

TEST_F(CareTest, TheArrowsRotateThePlatesPastTheVideoPlate) {
    EXPECT_FALSE(EnterKitchenWith({1, 2}).ArrowsBttns[0]->IsActive());
    FoodManager& kitchen = EnterKitchenWith({3});
    EXPECT_TRUE(kitchen.ArrowsBttns[0]->IsActive());
    const auto shownAfter = [&](bool right) {
        kitchen.Arrows(right);
        Frames(2);
        std::vector<std::string> names;
        for (const Ref<Object>& plate : kitchen.CaseForFood->Children()) {
            if (plate->IsActive()) names.push_back(plate->name);
        }
        return names;
    };
    EXPECT_THAT(shownAfter(true), ElementsAre("WW", "FoodPlate3", "FoodPlate1"));
    EXPECT_THAT(shownAfter(false), ElementsAre("WW", "FoodPlate1", "FoodPlate2"));
}

TEST_F(CareTest, ADiamondFoodIsNotSoldForCoins) {
    FoodManager& kitchen = EnterKitchenWith({});
    PrefsSave::AdCoins(1000);
    PrefsSave::AdDiamonds(-PrefsSave::Diamonds());
    kitchen.BuyFood(food::kWonderPotion);
    EXPECT_EQ(Stock(food::kWonderPotion), 0);
}

TEST_F(CareTest, TheShopOpensBeforeItsLastTwoAislesAndTheVideoPlateGivesAnEverydayFood) {
    FoodManager& kitchen = EnterKitchenWith({});
    const int pages = static_cast<int>(kitchen.CasesSuper.size());
    std::set<int> opened;
    for (int visit = 0; visit < 60; ++visit) {
        kitchen.EDSuper(true);
        opened.insert(kitchen.CaseFood);
        kitchen.EDSuper(false);
        Play(0.5f);
    }
    EXPECT_EQ(opened.size(), pages - 2);
    EXPECT_EQ(*opened.rbegin(), pages - 3);

    for (int video = 0; video < 200; ++video) kitchen.GetFoodWW();
    int granted = 0;
    for (int id = 0; id < FoodCount(); ++id) {
        granted += Stock(id) > 0;
        if (id >= 35) {
            EXPECT_EQ(Stock(id), 0) << id;
        }
    }
    EXPECT_EQ(granted, 35);
}

TEST_F(CareTest, ALateVideoRewardStillGrantsItsFood) {
    FoodManager& kitchen = EnterKitchenWith({});
    kitchen.EDSuper(true);
    Play(0.5f);
    FoodManager::WhichFoodNum = 53;
    GrantReward("WVSuperMarket");
    kitchen.EDSuper(false);
    Play(0.5f);
    house::Rooms().GoToRoom(RoomId::Bedroom);
    GrantReward("WVSuperMarket");
    EXPECT_EQ(Stock(53), 2);
    EXPECT_EQ(kitchen.CaseForFalled->ChildCount(), 0);
}

TEST_F(CareTest, ARoomSwitchClosesTheBedViewAndNoLateCloseFollows) {
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    BedroomControl::instance->GoToRoom(BedroomControl::View::Room);
    house::Rooms().GoToRoom(RoomId::Kitchen);
    EXPECT_FALSE(CharacterControll::IsInsideBedroom);
    EXPECT_TRUE(house::Rooms().HUD->IsActive());
    FoodManager::instance->EDSuper(true);
    Play(1);
    EXPECT_EQ(*CharacterControll::LastRoomBeforeMap, Pose::Kitchen);
    EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::UI);
}

TEST_F(CareTest, EachBadDreamComesOnceAndSheSleepsOn) {
    SetNeeds({80, 80, 80, 5});
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    house::Needs().Toggle();
    Animator& animator = *house::Heroine().Anim;
    for (const int dream : {1, 2}) {
        animator.SetInt("NightMare", dream);
        Play(25);
        EXPECT_EQ(animator.GetInt("NightMare"), 0);
        EXPECT_EQ(animator.CurrentState(), "SleepIddle");
    }
}

TEST_F(CareTest, TheBathPaysItsCreditOnLeaving) {
    SetNeeds({80, 80, 30, 80});
    house::Needs().SetDirty(true);
    EnterBath();
    Tap(PointOf("Soap"));
    Tap(PointOf("ShowerHead"));
    EXPECT_EQ(Bathroom::instance->HowMuchToAdToValue, 100);
    EXPECT_FALSE(ValueManager::IsDirty);
    Play(0.3f);
    Tap(PointOf("ShowerHead"));
    EXPECT_NEAR(Bathroom::instance->HowMuchToAdToValue, 170, 0.1f);
    EXPECT_LT(house::Needs().Of(Need::Hygiene), 31);
    Bathroom::instance->Unload(0);
    EXPECT_EQ(house::Needs().Of(Need::Hygiene), 100);
}

TEST_F(CareTest, TheSprayIsPutAwayAWhileAfterTheShowerUnlessItIsTakenAgain) {
    EnterBath();
    const Object& spray = DragShower::instance->EffWater->Owner();
    Tap(PointOf("ShowerHead"));
    Play(0.3f);
    Press(PointOf("ShowerHead"));
    Play(0.5f);
    EXPECT_TRUE(spray.IsActive());
    EXPECT_TRUE(DragShower::instance->EffWater->IsEmitting());
    Release();
    Play(0.5f);
    EXPECT_TRUE(spray.IsActive());
    Play(0.2f);
    EXPECT_FALSE(spray.IsActive());
    Tap(PointOf("ShowerHead"));
    EXPECT_TRUE(spray.IsActive());
}

TEST_F(CareTest, WaterRinsesTheFoamOffAndSheThawsByHerself) {
    EnterBath();
    Press(PointOf("Soap"));
    MoveTo(PointOf("Bubble2"));
    Play(0.5f);
    Release();
    ASSERT_TRUE(Bathroom::instance->CheckBubbles());

    DragShower::instance->Slid->SetValue(0.29f);
    Press(PointOf("ShowerHead"));
    MoveTo(PointOf("Bubble2"));
    Play(4);
    EXPECT_FALSE(DragShower::instance->EffWater->Owner().IsActive());
    Release();
    EXPECT_FALSE(Bathroom::instance->CheckBubbles());
    EXPECT_TRUE(*ValueManager::IsFreezed);
    EXPECT_EQ(Bathroom::instance->HowMuchToAdToValue, 0);
    Play(5);
    EXPECT_FALSE(ValueManager::IsFreezed);
}

}  // namespace
}  // namespace nuvi
