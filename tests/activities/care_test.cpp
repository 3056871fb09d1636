/*
 * Plays the game with simulated touches and time to check how food, sleep, the bath and the teeth
 * change her needs, also when the game is killed or quit midway. The fixture enters the house and
 * empties the food stock; its helpers set needs, stock the kitchen, feed her and open the bath.
 * Tests act by touch or through the rooms' shared instances, let time pass so that sequences can
 * finish, and then read the needs and the stores. After a restart the house has to be entered
 * again before its objects are used.
 */
#include <fstream>
#include <sstream>

#include "activities/bath/bathroom.h"
#include "activities/bath/drag_shower.h"
#include "activities/kitchen/drag_food.h"
#include "activities/kitchen/food_manager.h"
#include "activities/teeth/teeth.h"
#include "house/bed/bedroom_control.h"
#include "platform/anim/animator.h"
#include "platform/assets/content.h"
#include "platform/particles/particle_effect.h"
#include "platform/render/camera.h"
#include "platform/scene/builder.h"
#include "platform/ui/slider.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/enum_control.h"
#include "services/scene_names.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using testing::ElementsAre;

// The fixture enters the house once; a test that restarts the game has to call EnterHouse again
// itself.
class CareTest : public HouseTest {
protected:
    CareTest() {
        EnterHouse();
        // Ids run from 0 without a gap, so counting up to the number of foods reaches each stock
        // key.
        for (int id = 0; id < FoodCount(); ++id) Saves().Delete(key::Food(id));
    }

    // Counted from the loaded data, so a food that a test adds to the file is included.
    static int FoodCount() { return static_cast<int>(LoadAsset<FoodScriptable>("foods")->FoodCollection.size()); }

    static void SetNeeds(std::array<float, kNeedCount> values) {
        // The position is the need's index: 1 is food, 2 hygiene and 3 energy, as the tests read
        // them back.
        for (int need = 0; need < kNeedCount; ++need) house::Needs().RoomValues[need].Load(values[need]);
    }
    static Vec2 PointOf(const std::string& path) {
        // Gives the object's own position on the screen. The object has to exist, and nothing here
        // checks that a touch there would reach it.
        return Camera::Main()->WorldToScreen(Scenes::Find(path)->Position());
    }
    static int Stock(int id) { return Saves().GetInt(key::Food(id)); }

    FoodManager& EnterKitchenWith(std::initializer_list<int> foods) {
        // Each mention of an id buys one more unit, so {45, 45} leaves two. What an earlier call
        // bought stays in stock.
        for (const int id : foods) LoadAsset<FoodScriptable>("foods")->BuyElement(id);
        house::Rooms().GoToRoom(RoomId::Kitchen);
        Play(0.3f);
        return *FoodManager::instance;
    }

    /// So quickly that she has no time to turn away.
    void Feed(int id) {
        // The food needs a plate in view, as the drag starts on it. The finger rests 0.1 s at her
        // mouth before it lets go, and the last 0.6 s cover the food's flight.
        Press(PointOf(fmt::format("FoodPlate{}/Serving/Food", id)));
        MoveTo(PointOf("EatColl"));
        Play(0.1f);
        Release();
        Play(0.6f);
    }

    void EnterBath() {
        house::Rooms().GoToRoom(RoomId::Bathroom);
        // The bathroom is a scene of its own, added beside the house; a second of play lets it
        // settle before Bathroom::instance is used.
        Scenes::Add(scene::kBathroom);
        Play(1);
    }
};

TEST_F(CareTest, EachFoodServesItsOwnNeedAndIsRefusedWhenThatIsFull) {
    struct Case {
        int id;
        std::array<float, kNeedCount> before, after;
    };
    // The potions show the rule: the wonder potion adds 50 to each of three needs and is taken
    // though food is full, while the energy potion is refused at energy 100 even with the other
    // needs at 30. Each row has its own id, so a unit left by a refusal does not disturb a later
    // count.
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
        // An unchanged row stands for a refusal, which must leave the one unit in stock; a food
        // that was eaten leaves none.
        EXPECT_EQ(Stock(id), before == after ? 1 : 0);
    }
}

TEST_F(CareTest, AMealLeftByAKillOrAQuitInItsFlightIsEatenAndGoneFromTheStock) {
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "kill" : "quit");
        EnterKitchenWith({45, 45});
        SetNeeds({80, 30, 80, 80});
        Press(PointOf("FoodPlate45/Serving/Food"));
        MoveTo(PointOf("EatColl"));
        Play(0.1f);
        Release();
        Frames();  // The food is on its way to her mouth.
        // She is away for 5 seconds in both cases; what differs is whether the game gets to close
        // in an orderly way.
        kill ? KillAndRestart(5) : Restart(5);
        EnterHouse();
        // Food 45 gives 14, so 30 becomes 44; the half point leaves room for what the need loses
        // meanwhile. One of the two units must be gone, and not both.
        EXPECT_NEAR(house::Needs().Of(Need::Food), 44, 0.5f);
        EXPECT_EQ(Stock(45), 1);
        // Removes the unit left over, or the second round would begin with three.
        for (int id = 0; id < FoodCount(); ++id) Saves().Delete(key::Food(id));
    }
}

TEST_F(CareTest, TheArrowsRotateThePlatesPastTheVideoPlate) {
    EXPECT_FALSE(EnterKitchenWith({1, 2}).ArrowsBttns[0]->IsActive());
    // Foods 1 and 2 are still in stock from the call before, so this makes three, one more than
    // fit beside the video plate.
    FoodManager& kitchen = EnterKitchenWith({3});
    EXPECT_TRUE(kitchen.ArrowsBttns[0]->IsActive());
    const auto shownAfter = [&](bool right) {
        kitchen.Arrows(right);
        Frames(2);
        std::vector<std::string> names;
        for (const Ref<Object>& plate : kitchen.CaseForFood->Children()) {
            // Plates out of view stay among the children but inactive, so only the active ones
            // tell what she sees, in their order in the row.
            if (plate->IsActive()) names.push_back(plate->name);
        }
        return names;
    };
    // Only the foods rotate, by the two that fit: 1, 2, 3 becomes 3, 1, 2, of which 3 and 1 show.
    // The step to the left brings 1 and 2 back.
    EXPECT_THAT(shownAfter(true), ElementsAre("WW", "FoodPlate3", "FoodPlate1"));
    EXPECT_THAT(shownAfter(false), ElementsAre("WW", "FoodPlate1", "FoodPlate2"));
}

TEST_F(CareTest, ADiamondFoodIsNotSoldForCoins) {
    FoodManager& kitchen = EnterKitchenWith({});
    PrefsSave::AdCoins(1000);
    // Adding the negated balance brings the diamonds to exactly 0, whatever the save held. With
    // 1000 coins in hand, only the currency can stop the purchase.
    PrefsSave::AdDiamonds(-PrefsSave::Diamonds());
    kitchen.BuyFood(food::kWonderPotion);
    EXPECT_EQ(Stock(food::kWonderPotion), 0);
}

TEST_F(CareTest, TheShopOpensBeforeItsLastTwoAislesAndTheVideoPlateGivesAnEverydayFood) {
    FoodManager& kitchen = EnterKitchenWith({});
    const int pages = static_cast<int>(kitchen.CasesSuper.size());
    std::set<int> opened;
    // Many visits, so that each page the shop may open on gets its turn. The half second after a
    // close lets it finish before the next visit.
    for (int visit = 0; visit < 60; ++visit) {
        kitchen.EDSuper(true);
        opened.insert(kitchen.CaseFood);
        kitchen.EDSuper(false);
        Play(0.5f);
    }
    EXPECT_EQ(opened.size(), pages - 2);
    // Pages count from 0, so with the last two left out the highest that may open is pages - 3.
    // Together with the size of the set this means that each page below them was seen.
    EXPECT_EQ(*opened.rbegin(), pages - 3);

    for (int video = 0; video < 200; ++video) kitchen.GetFoodWW();
    int granted = 0;
    for (int id = 0; id < FoodCount(); ++id) {
        granted += Stock(id) > 0;
        // The everyday foods are ids 0 to 34: over 200 videos each of them must come up, and
        // nothing from 35 on.
        if (id >= 35) {
            EXPECT_EQ(Stock(id), 0) << id;
        }
    }
    EXPECT_EQ(granted, 35);
}

TEST_F(CareTest, TheVideoPlateDoesWhatItShowsAndShowsWhatIsReadyAtEachRebuild) {
    // Counts over the whole test and not since the last step, so the expected numbers go from 0 to
    // 1.
    const auto videosAsked = [this] { return std::ranges::count(host.Calls(), std::string("ShowVideo FoodWV")); };
    // Readiness that changed since the plate was laid does not change what its tap does.
    Ads::IHaveWW = false;
    FoodManager& kitchen = EnterKitchenWith({});
    ASSERT_FALSE(kitchen.FoodWatchVideoButton->ActiveSelf());
    Ads::IHaveWW = true;
    // The plate was laid without a video, so its tap opens the shop and asks for none, although
    // one is ready by now.
    kitchen.WatchVideoPlate();
    EXPECT_EQ(videosAsked(), 0);
    EXPECT_TRUE(kitchen.SuperMark->ActiveSelf());
    kitchen.EDSuper(false);
    Play(0.5f);

    // A rebuild lays it as things are now.
    kitchen.CheckFood();
    ASSERT_TRUE(kitchen.FoodWatchVideoButton->ActiveSelf());
    Ads::IHaveWW = false;
    // The reverse case: the plate shows a video, so the tap asks for it and the shop stays shut,
    // although readiness has gone.
    kitchen.WatchVideoPlate();
    EXPECT_EQ(videosAsked(), 1);
    EXPECT_FALSE(kitchen.SuperMark->ActiveSelf());
    GrantReward("FoodWV");
    // Granting the reward lays the plate again, now with no video ready.
    EXPECT_FALSE(kitchen.FoodWatchVideoButton->ActiveSelf());
}

TEST_F(CareTest, ALateVideoRewardStillGrantsItsFood) {
    FoodManager& kitchen = EnterKitchenWith({});
    kitchen.EDSuper(true);
    Play(0.5f);
    // The reward carries no food of its own; this shared number says which one it gives.
    FoodManager::WhichFoodNum = 53;
    GrantReward("WVSuperMarket");
    kitchen.EDSuper(false);
    Play(0.5f);
    house::Rooms().GoToRoom(RoomId::Bedroom);
    // The second reward arrives with the shop shut and the house in another room. It must still
    // add its unit, making two, and leave no object behind in CaseForFalled.
    GrantReward("WVSuperMarket");
    EXPECT_EQ(Stock(53), 2);
    EXPECT_EQ(kitchen.CaseForFalled->ChildCount(), 0);
}

/// What the kitchen makes of each food, by id.
std::vector<std::string> WhatEachFoodIs() {
    // One text for each food in id order, so two lists compare place by place and a mismatch shows
    // which property changed.
    std::vector<std::string> foods;
    for (const Food& food : LoadAsset<FoodScriptable>("foods")->FoodCollection) {
        std::string serves;
        for (const Need need : food.Serves) serves += fmt::format(" {}", IndexOf(need));
        foods.push_back(fmt::format("{} {} {} {} {}:{}", food.Price, food.IsDiamond, food.HowMuchAd,
                                    IndexOf(food.Taste), food.IsPotion, serves));
    }
    return foods;
}

// The steps of the docs' how-to, followed as they are written, on a save that holds foods and potions.
TEST_F(CareTest, AFoodAddedAsTheDocsSayIsSoldAndEatenAndTheSavedFoodsStayWhatTheyWere) {
    const std::vector<std::string> before = WhatEachFoodIs();
    for (const auto& [id, units] : {std::pair{3, 1}, {food::kJoyPotion, 1}, {food::kEnergyPotion, 2}}) {
        // Written straight to the store, as a save from before the new food would hold them.
        Saves().SetInt(key::Food(id), units);
    }
    // The new food has to take the first free id: a gap or a repeated id is refused when the data
    // are loaded.
    const int next = static_cast<int>(before.size());
    WriteContent("data/foods.yaml",
                 ContentText("data/foods.yaml") + fmt::format("  - {{id: {}, picture: prop/cherries, price: 10, "
                                                              "diamonds: false, fills: 16, taste: sour}}\n",
                                                              next));
    WriteContent("templates/kitchen/supermarket.yaml",
                 Replaced(ContentText("templates/kitchen/supermarket.yaml"), "  more:\n",
                          fmt::format("  more:\n    - {{awning: leaf, sign: prop/cherries, face: mint, first: {}, "
                                      "count: 1}}\n",
                                      next)));
    Restart();
    std::unique_ptr<Scene> house;  // It stands while the checks look at it.
    Content::CheckDeeply([&] { house = Builder::BuildScene(scene::kMain); });
    // The house built for the check goes before EnterHouse makes the one that is played.
    house.reset();
    EnterHouse();
    std::vector<std::string> after = WhatEachFoodIs();
    ASSERT_EQ(after.size(), before.size() + 1);
    // With the new food taken off the end, the rest must match one for one; a shifted id would
    // turn a saved food into another.
    after.pop_back();
    EXPECT_EQ(after, before);

    FoodManager& kitchen = EnterKitchenWith({});
    std::vector<std::string> plates;
    for (const Ref<Object>& plate : kitchen.CaseForFood->Children()) plates.push_back(plate->name);
    EXPECT_THAT(plates, testing::IsSupersetOf({"FoodPlate3", "FoodPlate54", "FoodPlate56"}));
    // Tops up by the difference, so she has exactly 100 coins and the price of 10 must leave 90.
    PrefsSave::AdCoins(100 - PrefsSave::Coins());
    Touch("Supermarket");
    Play(1.2f);
    Touch("Sign");
    Play(0.6f);
    Touch(fmt::format("ToAisle{}", kitchen.CasesSuper.size() - 1));
    // A shelf takes a tap once it has stood still.
    Play(2);
    Touch(fmt::format("Food{}", next));
    Play(0.5f);
    EXPECT_EQ(Stock(next), 1);
    EXPECT_EQ(PrefsSave::Coins(), 90);
    Touch("LeaveSupermarket");
    Play(1);

    // Its plate comes last in the row, behind the saved foods.
    Touch("PlatesRight");
    Play(0.5f);
    SetNeeds({60, 30, 60, 60});
    Feed(next);
    // The food fills 16, so 30 becomes 46.
    EXPECT_NEAR(house::Needs().Of(Need::Food), 46, 0.1f);
    // The animator gets the index of the food's taste, so this shows that the taste written in the
    // file reaches her reaction.
    EXPECT_EQ(house::Heroine().Anim->GetInt("LikeDislike"), IndexOf(FoodTaste::Sour));
    EXPECT_EQ(Stock(next), 0);
    EXPECT_EQ(Stock(3), 1);
    EXPECT_EQ(Stock(food::kJoyPotion), 1);
    EXPECT_EQ(Stock(food::kEnergyPotion), 2);
}

// Foods data that the kitchen cannot use is refused where it stands, and not found as a potion that turned to cheese.
TEST_F(CareTest, FoodsThatTheKitchenCannotUseAreRefusedWithTheirLine) {
    const std::string foods = ContentText("data/foods.yaml");
    const std::string potion = "{id: 57, picture: kitchen/potion/wonder";
    struct Case {
        std::string foods, reason;
    };
    // Each row spoils one rule of the good file: a repeated id, a gap, a missing id, a potion that
    // serves nothing, an unknown taste, and an energy potion that no longer serves energy. The
    // expected text includes the line number, so a line added to the data file higher up means new
    // numbers here.
    for (const auto& [text, reason] : std::vector<Case>{
             {Replaced(foods, "{id: 9,", "{id: 8,"), "foods.yaml:17: id 8 is taken by the food at"},
             {Replaced(foods, "{id: 57,", "{id: 58,"), "foods.yaml:70: id 58 leaves a gap"},
             {Replaced(foods, "{id: 0, ", "{"), "foods.yaml:7: a food needs its id"},
             {Replaced(foods, ", potion: true, serves: [energy]", ", potion: true"), "foods.yaml:69: a potion names"},
             {Replaced(foods, "taste: sour", "taste: salty"), "foods.yaml:20: 'salty' is not one of"},
             {Replaced(foods, "serves: [energy]", "serves: [food]"),
              "foods.yaml:69: rewards give food 56 as the potion for Energy"},
         }) {
        SCOPED_TRACE(reason);
        WriteContent("data/foods.yaml", text);
        Restart();
        try {
            LoadAsset<FoodScriptable>("foods");
            // Reached only when the load did not throw, which means that the spoiled data were
            // accepted.
            ADD_FAILURE() << "taken";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    // An aisle that sells more foods than there are.
    WriteContent("data/foods.yaml", foods);
    // From 56 a count of 3 asks for foods 56, 57 and 58, and the last id is 57. The good foods are
    // written back first, so the aisle is the only error.
    WriteContent("templates/kitchen/supermarket.yaml",
                 Replaced(ContentText("templates/kitchen/supermarket.yaml"), "  more:\n",
                          "  more:\n    - {awning: leaf, sign: prop/cherries, face: mint, first: 56, count: 3}\n"));
    Restart();
    std::unique_ptr<Scene> house;  // It stands while the checks look at it.
    Content::CheckDeeply([&] { house = Builder::BuildScene(scene::kMain); });
    // Unlike the rows above, this error is not thrown to the test but collected while the scene is
    // built, and it must be the only one.
    EXPECT_THAT(ScriptErrors(), testing::ElementsAre(testing::HasSubstr("there is no food 58 to sell")));
}

TEST_F(CareTest, ARoomSwitchClosesTheBedViewAndNoLateCloseFollows) {
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    // This starts leaving the bed view, and the room switch follows at once, before that can have
    // run its course.
    BedroomControl::instance->GoToRoom(BedroomControl::View::Room);
    house::Rooms().GoToRoom(RoomId::Kitchen);
    EXPECT_FALSE(CharacterControll::IsInsideBedroom);
    EXPECT_TRUE(house::Rooms().HUD->IsActive());
    FoodManager::instance->EDSuper(true);
    // Gives a close left over from the bed view the time to act. It would show in the state or in
    // the last room, which the open shop has set.
    Play(1);
    EXPECT_EQ(*CharacterControll::LastRoomBeforeMap, Pose::Kitchen);
    EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::UI);
}

TEST_F(CareTest, EachBadDreamComesOnceAndSheSleepsOn) {
    SetNeeds({80, 80, 80, 5});
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    // Puts her to sleep. Energy starts at 5, so that she does not wake during the two dreams of 25
    // s each.
    house::Needs().Toggle();
    Animator& animator = *house::Heroine().Anim;
    for (const int dream : {1, 2}) {
        animator.SetInt("NightMare", dream);
        Play(25);
        EXPECT_EQ(animator.GetInt("NightMare"), 0);
        EXPECT_EQ(animator.CurrentState(), "SleepIddle");
    }
}

TEST_F(CareTest, ASleepThatFillsHerEnergyBringsItsExperienceFromAnyStart) {
    // Each tick of sleep adds a tenth: from 10 or 15 the last one jumps from at most 95 to past full. Asleep in the
    // game, and asleep while it is closed.
    for (const float start : {10.0f, 15.0f, 16.0f}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(fmt::format("from {}, closed {}", start, closed));
            // An earlier round has set the mark, so without this only the first round would prove
            // anything.
            Prefs().Delete("FlyItemBedroomStars");
            SetNeeds({80, 90, 80, start});
            house::Rooms().GoToRoom(RoomId::Bedroom);
            BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
            house::Needs().Toggle();
            ASSERT_TRUE(*ValueManager::IsSleeping);
            Play(1);
            if (closed) {
                Restart(10 * 3600);
                EnterHouse();
                Play(1);
            } else {
                Play(400);
            }
            EXPECT_EQ(house::Needs().Of(Need::Energy), 100);
            // The mark of the experience had, set as it is given.
            EXPECT_EQ(Prefs().GetInt("FlyItemBedroomStars"), 1);
            // Toggle works both ways, so it is called only while she still sleeps; otherwise it
            // would send her back to bed.
            if (ValueManager::IsSleeping) house::Needs().Toggle();
        }
    }
}

TEST_F(CareTest, TheBathPaysItsCreditOnLeaving) {
    SetNeeds({80, 80, 30, 80});
    house::Needs().SetDirty(true);
    EnterBath();
    Tap(PointOf("Soap"));
    Tap(PointOf("ShowerHead"));
    // The credit is held by the bath and is not yet in her hygiene, which stays near 30 until she
    // leaves. Soap also ends her dirty state at once.
    EXPECT_EQ(Bathroom::instance->HowMuchToAdToValue, 100);
    EXPECT_FALSE(ValueManager::IsDirty);
    Play(0.3f);
    Tap(PointOf("ShowerHead"));
    EXPECT_NEAR(Bathroom::instance->HowMuchToAdToValue, 170, 0.1f);
    EXPECT_LT(house::Needs().Of(Need::Hygiene), 31);
    Bathroom::instance->Unload(0);
    // 30 and a credit of 170 would make 200; the need stops at 100.
    EXPECT_EQ(house::Needs().Of(Need::Hygiene), 100);
}

TEST_F(CareTest, TheBathsHintsStayOverOnceSeenUnderADamagedMark) {
    // Both marks lie above 1 and have to read as seen. They are stored before the bath opens, so
    // that its hints start from them.
    Prefs().SetInt(key::kSoapBlink, 2);
    Prefs().SetInt(key::kShowerBlink, 3);
    EnterBath();
    EXPECT_EQ(Bathroom::instance->AnimShower->CurrentState(), "None");
    EXPECT_EQ(Scenes::Find("Soap")->Get<Animator>()->CurrentState(), "None");
}

TEST_F(CareTest, ABathThatTheGameLeavesBeforeSheDoesPaysAtTheNextLaunch) {
    // Soap alone on a dirty Nuvi, and soap with a shower; each then a kill, or a quit, in the bath.
    for (const bool shower : {false, true}) {
        for (const bool kill : {true, false}) {
            SCOPED_TRACE(fmt::format("shower {}, kill {}", shower, kill));
            SetNeeds({80, 80, 10, 80});
            house::Needs().SetDirty(true);
            EnterBath();
            Tap(PointOf("Soap"));
            if (shower) Tap(PointOf("ShowerHead"));
            Play(0.5f);
            kill ? KillAndRestart(5) : Restart(5);
            EnterHouse();
            Play(1);
            // Soap alone brings 50, so 10 becomes 60; with the shower the credit reaches 100 and
            // fills the need.
            EXPECT_NEAR(house::Needs().Of(Need::Hygiene), shower ? 100 : 60, 0.5f);
            // As on leaving the bath, a cleanliness filled past 90 brings its experience.
            EXPECT_EQ(Prefs().GetInt("FlyItemBathroomStars"), shower ? 1 : 0);
            EXPECT_FALSE(ValueManager::IsDirty);
            EXPECT_FALSE(house::Heroine().IsIn({"DirtyIddle"}));

            // What was paid once is not paid again.
            SetNeeds({80, 80, 10, 80});
            // The low hygiene has to be in the store before the restart; a credit paid twice would
            // then lift it well above 11.
            house::Needs().SavePrefs();
            Restart();
            EnterHouse();
            EXPECT_LT(house::Needs().Of(Need::Hygiene), 11);
        }
    }
}

TEST_F(CareTest, TeethCleanedInPartBeforeAKillStayAsCleanedAndAreNotPaidAgain) {
    const auto enterTeeth = [this] {
        house::Rooms().GoToRoom(RoomId::Bathroom);
        Scenes::Add(scene::kTeeths);
        Play(1);
    };
    for (const bool vacuumFirst : {true, false}) {
        SCOPED_TRACE(vacuumFirst ? "vacuum first" : "brush first");
        house::Heroine().EdLeafs(true);
        enterTeeth();
        // True stands for the vacuum, which takes the leaves, and false for the brush. Only this
        // half is done when the game is killed.
        house::Heroine().CollectCoinTeeths(vacuumFirst);
        Play(2);
        KillAndRestart(5);
        EnterHouse();
        Play(1);
        CharacterControll& heroine = house::Heroine();
        // One half is still to do, so the teeth as a whole are saved as dirty, while the flags
        // below tell the halves apart.
        EXPECT_TRUE(CharacterControll::TeethAreSavedDirty());
        EXPECT_EQ(*CharacterControll::IsDirtyTeeths, !vacuumFirst);
        EXPECT_EQ(heroine.CheckIsThereLeafs(), !vacuumFirst);
        EXPECT_EQ(*CharacterControll::IsDirtyTeeth2, vacuumFirst);

        enterTeeth();
        const float hygiene = house::Needs().Of(Need::Hygiene);
        heroine.CollectCoinTeeths(vacuumFirst);
        // Doing the finished half again pays nothing. The 25 points come with the other half, up
        // to the limit of 100.
        EXPECT_NEAR(house::Needs().Of(Need::Hygiene), hygiene, 0.1f);
        heroine.CollectCoinTeeths(!vacuumFirst);
        EXPECT_NEAR(house::Needs().Of(Need::Hygiene), std::min(hygiene + 25, 100.0f), 0.1f);
        TeethManager::instance->Unload();
        Play(1);
        EXPECT_FALSE(CharacterControll::TeethAreSavedDirty());
    }
}

TEST_F(CareTest, TheSprayIsPutAwayAWhileAfterTheShowerUnlessItIsTakenAgain) {
    EnterBath();
    const Object& spray = DragShower::instance->EffWater->Owner();
    Tap(PointOf("ShowerHead"));
    Play(0.3f);
    Press(PointOf("ShowerHead"));
    // By now 0.8 s have passed since the first tap, longer than the spray outlasts a shower, so
    // the second press must have called off the first put-away.
    Play(0.5f);
    EXPECT_TRUE(spray.IsActive());
    EXPECT_TRUE(DragShower::instance->EffWater->IsEmitting());
    Release();
    Play(0.5f);
    EXPECT_TRUE(spray.IsActive());
    // The spray is still there 0.5 s after the release and gone at 0.7 s, so its delay lies
    // between the two.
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

    // A slider at 0.29 makes the water cold enough to freeze her during the 4 s that follow.
    DragShower::instance->Slid->SetValue(0.29f);
    Press(PointOf("ShowerHead"));
    MoveTo(PointOf("Bubble2"));
    Play(4);
    // The finger is still down here: it is her freezing and not a release that stops the water.
    EXPECT_FALSE(DragShower::instance->EffWater->Owner().IsActive());
    Release();
    EXPECT_FALSE(Bathroom::instance->CheckBubbles());
    EXPECT_TRUE(*ValueManager::IsFreezed);
    EXPECT_EQ(Bathroom::instance->HowMuchToAdToValue, 0);
    // Nothing is touched in these 5 s, so the thaw is her own.
    Play(5);
    EXPECT_FALSE(ValueManager::IsFreezed);
}

}  // namespace
}  // namespace nuvi
