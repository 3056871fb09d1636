/*
 * Tests the kitchen's cakes, the claw machine, the make-up rooms and the nails, and how what she
 * earns or paints there outlasts kills, damaged stores and a full disk. The fixture enters the
 * house with contented needs and adds the wanted rooms as scenes on top of it; tests then touch
 * objects or call a room's shared instance and let time pass. Paint is judged by counting the
 * pixels of the layers on her body material. Values meant to look like an old or damaged save are
 * mostly stored before the room that reads them is opened.
 */
#include <fstream>

#include "activities/cooking/cooking.h"
#include "activities/make_up/make_up.h"
#include "activities/make_up/make_up_case.h"
#include "activities/playground/catch_room.h"
#include "house/character/punch_control.h"
#include "platform/core/clock.h"
#include "platform/input/pointer.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/tasks/task_currect.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "support/full_disk.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

class Toys : public HouseTest {
protected:
    // The needs are stored before the house is entered, so that she starts with 80 in each. Rooms
    // open in the order given, each with a second to settle, and an empty list gives the house
    // alone. After a restart it has to be called again.
    void Visit(std::initializer_list<const char*> scenes) {
        StoreNeeds(80, 80, 80, 80);
        EnterHouse();
        for (const char* scene : scenes) {
            Scenes::Add(scene);
            Play(1);
        }
    }

    /// Rubs across her face from the finger's present place; gives the longest frame in milliseconds.
    double RubFace() {
        double longest = 0;
        // The finger has to be down already. It swings between x 60 and 480 while y climbs from
        // 400 to 673 in steps of 7, so the strokes cross her whole face and not just the part to
        // be painted.
        for (int i = 0; i < 40; ++i) {
            // Only the moves are timed; the release stands outside, as ending a stroke is other
            // work.
            longest = std::max(longest, Milliseconds([&] { MoveTo({i % 2 ? 60 : 480, 400 + i * 7}); }));
        }
        Release();
        return longest;
    }

    /// In the game thread's processor time, so that a loaded machine does not count but slow work does.
    static double Milliseconds(const std::function<void()>& work) {
        const double start = ThreadSeconds();
        work();
        return (ThreadSeconds() - start) * 1000;
    }

    /// A point on the screen where a finger would touch that object.
    static Vec2 PointOn(const std::string& path) {
        const Ref<Object> object = Scenes::Find(path);
        for (PointerSurface* surface : Use<Input>().Surfaces()) {
            for (const Vec2& point : surface->TouchPoints(*object)) {
                // A point counts only if the topmost hit there is the object or something inside
                // it, so one that is covered is passed over and the next is tried.
                if (const Ref<Object> hit = Use<Input>().Pick(point); hit && hit->IsWithin(*object)) return point;
            }
        }
        // A target that cannot be reached ends the test here with its path, instead of as a touch
        // that did nothing.
        throw std::runtime_error(path + " cannot be touched");
    }

    static PaintColourButton& Button(const char* path) {
        const Ref<Object> button = Scenes::Find(path);
        // Names the missing path, which following an empty reference would not do.
        if (!button) throw std::runtime_error(std::string("no button ") + path);
        return *button->Get<PaintColourButton>();
    }
    static const Bitmap& Face(const char* slot) {
        // The layer has to exist; Painted looks first, and other callers have to have painted
        // before.
        return house::Heroine().Mats[CharacterControll::kSecondBody]->GetTexture(slot)->texture->Pixels();
    }
    static int64_t Painted(const char* slot) {
        // Until something is painted there is no layer.
        if (!house::Heroine().Mats[CharacterControll::kSecondBody]->GetTexture(slot)) return 0;
        // A pixel counts as painted with any opacity at all, so a faint rest of colour still shows
        // after erasing.
        return std::ranges::count_if(Face(slot).pixels, [](Rgba pixel) { return pixel.a > 0; });
    }
};

TEST_F(Toys, AVideoRecipeIsPaidAsItsCardSaysAndACookingCalledOffBeforeItsCakeStaysPaid) {
    Visit({"Cooking"});
    Prefs().SetInt("Coins", 100);
    CookingManager& room = *CookingManager::instance;
    const auto pourBoth = [&room] {
        for (int board = 0; board < 2; ++board) {
            // Puts the last ingredient of each of the two boards into the bowl, which sets the
            // mixer going.
            room.CaseForChilds[board]->Children().back()->Get<DragCooking>()->CanGoBack();
        }
    };
    const auto videosAsked = [this] {
        return std::ranges::count_if(
            host.Calls(), [](const std::string& call) { return call.find("ShowVideo") != std::string::npos; });
    };
    const auto refreshCards = [&room] {
        // One page on and one back ends where it began, but the cards are drawn anew with the
        // present video readiness.
        room.Arrows(true);
        room.Arrows(false);
    };
    constexpr int kVideoRecipe = 4;
    constexpr int kOtherVideoRecipe = 7;
    constexpr int kCoinRecipe = 1;

    // With a video ready the card shows the video, and the video pays for it.
    Ads::IHaveWW = true;
    refreshCards();
    ASSERT_TRUE(room.ListOfOptions[kVideoRecipe]->Find("VideoBadge")->ActiveSelf());
    room.SelectCurrect(kVideoRecipe);
    EXPECT_EQ(PrefsSave::Coins(), 100);
    // Choosing the recipe only asks for the video. It opens when the reward is granted, and no
    // coins go.
    EXPECT_EQ(Saves().GetInt("Cooking4"), 0);
    EXPECT_EQ(videosAsked(), 1);
    EXPECT_EQ(GrantReward("Cooking"), RewardOutcome::Granted);
    EXPECT_EQ(Saves().GetInt("Cooking4"), 1);

    // With none ready the card shows its price, and the price is what she pays.
    Ads::IHaveWW = false;
    refreshCards();
    ASSERT_TRUE(room.ListOfOptions[kOtherVideoRecipe]->Find("PriceBadge")->ActiveSelf());
    room.SelectCurrect(kOtherVideoRecipe);
    EXPECT_EQ(videosAsked(), 1);
    // The card showed a price of 40, so 100 becomes 60 and no second video is asked for.
    EXPECT_EQ(PrefsSave::Coins(), 60);
    EXPECT_EQ(Saves().GetInt("Cooking7"), 1);
    room.Start(room.EDShop(false));
    Play(1);
    Prefs().SetInt("Coins", 100);

    room.SelectCurrect(kCoinRecipe);
    EXPECT_EQ(PrefsSave::Coins(), 90);
    pourBoth();
    Play(1);
    // The mixer runs; closing the shop sweeps the table before the cake comes.
    room.Start(room.EDShop(false));
    Play(4);
    // The recipe is still marked as paid and there is no cake: the sweep took the ingredients but
    // not what she paid for.
    EXPECT_EQ(Saves().GetInt("Cooking1"), 1);
    EXPECT_EQ(Saves().GetInt("Cake1"), 0);
    room.SelectCurrect(kCoinRecipe);
    // Choosing it again costs nothing; the 10 coins went at the first choice.
    EXPECT_EQ(PrefsSave::Coins(), 90);
    pourBoth();
    Play(5);
    // Only the finished cake uses up the paid mark.
    EXPECT_EQ(Saves().GetInt("Cooking1"), 0);
    EXPECT_EQ(Saves().GetInt("Cake1"), 1);
}

TEST_F(Toys, AFreeHourThatRunsOutTakesBackOnlyWhatItGave) {
    Visit({"Cooking"});
    Prefs().SetInt("Coins", 100);
    CookingManager& room = *CookingManager::instance;
    const auto cook = [&](int recipe) {
        room.SelectCurrect(recipe);
        for (int board = 0; board < 2; ++board) {
            room.CaseForChilds[board]->Children().back()->Get<DragCooking>()->CanGoBack();
        }
        Play(12);
    };
    // The hour opens the first recipe; she cooks it, and the child buys it again for its 5 coins.
    room.AdTimeCake();
    Play(1);
    // The store names the recipe that the hour opened, here 0, the first one. The default of -1
    // keeps a missing entry from reading as recipe 0.
    ASSERT_EQ(Saves().GetInt("TempCookie", -1), 0);
    cook(0);
    EXPECT_EQ(Saves().GetInt("Cake0"), 1);
    EXPECT_EQ(PrefsSave::Coins(), 100);
    room.SelectCurrect(0);
    // Cooking used up what the hour had opened, so this choice is a purchase and takes 5 coins
    // from 100.
    EXPECT_EQ(PrefsSave::Coins(), 95);
    EXPECT_EQ(Saves().GetInt("Cooking0"), 1);

    clock.Advance(3600);
    // The clock alone has passed the hour; a minute of play lets the game notice it.
    Play(61);
    // The recipe is open by purchase now, so the end of the hour must not lock it.
    EXPECT_EQ(Saves().GetInt("Cooking0"), 1);
    EXPECT_EQ(PrefsSave::Coins(), 95);

    // An hour that runs out unused locks its recipe again, and only that one.
    room.Start(room.EDShop(false));
    Play(1);
    room.AdTimeCake();
    Play(1);
    // Recipe 0 is still hers from the purchase, so the hour goes to the next locked one.
    ASSERT_EQ(Saves().GetInt("TempCookie", -1), 1);
    clock.Advance(3600);
    Play(61);
    EXPECT_EQ(Saves().GetInt("Cooking0"), 1);
    // Nobody cooked or bought this one, so it is locked again, and the entry of the free hour is
    // gone with it.
    EXPECT_EQ(Saves().GetInt("Cooking1"), 0);
    EXPECT_FALSE(Saves().Has("TempCookie"));
}

// A cake is made in some seconds: a count of them beyond what she could bake comes from a damaged store, and sells as
// the most she could have, as the garden's crops do.
TEST_F(Toys, ADamagedCountOfCakesSellsAsTheMostSheCouldHaveBaked) {
    Visit({"Cooking"});
    CookingManager& room = *CookingManager::instance;
    const int each = room.CookingList->ListCooking.at(2).HowMuchCollect;
    // A count far too high sells as 999, one below zero as none, and a plausible 3 as it stands.
    for (const auto& [stored, sold] : std::vector<std::pair<int, int>>{{2000000000, 999}, {-5, 0}, {3, 3}}) {
        Prefs().SetInt("Coins", 0);
        Saves().SetInt("Cake2", stored);
        room.Start(room.SellIt(2));
        Play(0.5f);
        EXPECT_EQ(PrefsSave::Coins(), sold * each) << stored;
    }
    Saves().SetInt("Cake2", 2000000000);
    room.Start(room.EDShop(true));
    Play(1);
    // The badge uses the same limit as the sale, so she is shown the number that she would be paid
    // for.
    EXPECT_EQ(room.Cakes.at(2)->Find("CountBadge")->GetInTree<Text>()->text, "999X");
}

// A free hour opens the next thing that is not hers; once there is none, its button is not there, as a tap on it could
// do nothing.
TEST_F(Toys, TheFreeHourButtonsAreGoneOnceNothingIsLeftToOpen) {
    Visit({"Cooking"});
    CookingManager& kitchen = *CookingManager::instance;
    const int recipes = static_cast<int>(kitchen.ListOfOptions.size());
    // Stops one short of the end, so that exactly one recipe is left for the free hour.
    for (int recipe = 0; recipe + 1 < recipes; ++recipe) Saves().SetInt(fmt::format("Cooking{}", recipe), 1);
    kitchen.Start(kitchen.EDShop(true));
    Play(1);
    EXPECT_TRUE(kitchen.FreeHour->IsActive()) << "one recipe is left";
    kitchen.AdTimeCake();
    Play(1);
    // The shop is opened again, so that its button is judged by the stores as they are now.
    kitchen.Start(kitchen.EDShop(true));
    Play(1);
    EXPECT_FALSE(kitchen.FreeHour->IsActive()) << "every recipe is open";

    Visit({"MakeUppp"});
    MakeUpManager& salon = *MakeUpManager::instance;
    salon.GoToCase(1);
    Play(0.5f);
    EXPECT_TRUE(salon.FreeTool->IsActive());
    for (int tool = 0; tool < 9; ++tool) Saves().SetInt(fmt::format("MakeUp1Currect{}", tool), 1);
    // Leaving the case and coming back makes the room look at the tools again, as they were stored
    // behind its back.
    salon.GoToCase(0);
    salon.GoToCase(1);
    Play(0.5f);
    EXPECT_FALSE(salon.FreeTool->IsActive()) << "every tool of the case is hers";
    // Tools are counted for each case, so a full case 1 must not hide the button in case 2.
    salon.GoToCase(2);
    Play(0.5f);
    EXPECT_TRUE(salon.FreeTool->IsActive()) << "another case";
}

TEST_F(Toys, EveryBallPaysOnceOpenedOrNotAndPiecesStopAtAWholePet) {
    Visit({"PlayGround", "CatchRoom"});
    CatchRoomManager& room = *CatchRoomManager::instance;
    int coins = PrefsSave::Coins();
    for (int ball = 0; ball < 70; ++ball) {
        room.Start(room.EDForBall(true));
        Play(0.5f);
        // Read while the ball is up. Text that does not begin with a number gives 0, so a ball
        // with a piece of a pet adds nothing to the sum.
        coins += std::atoi(room.TextToSet->text.c_str());
        // Odd balls are opened and even ones closed unopened; both must pay the same way.
        if (ball % 2) room.OpenBall();
        room.Start(room.EDForBall(false));
        Play(0.2f);
    }
    // Coins of the last balls may still be on their way.
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), coins);
    for (const std::string pet : {"0", "1", "2"}) {
        // Over 70 balls each pet is filled, and its count stays at 4 instead of growing on.
        EXPECT_EQ(Saves().GetInt("PetCount" + pet), 4);
        EXPECT_EQ(Saves().GetInt("PetBuyed" + pet), 1);
    }
}

TEST_F(Toys, StoredPiecesOutOfRangeReadAsTheNearestCountAndAWholeSetIsHers) {
    // Below none reads as none, so that the next piece is the first; above four as a whole pet, which is hers.
    Saves().SetInt("PetCount0", -3);
    Saves().SetInt("PetCount1", 7);
    Visit({"PlayGround", "CatchRoom"});
    CatchRoomManager& room = *CatchRoomManager::instance;
    room.Start(room.EDPetShop(true));
    Play(0.5f);
    // Nothing was bought: seven stored pieces read as four, and the whole set makes the pet hers
    // when the shop opens.
    EXPECT_EQ(Saves().GetInt("PetBuyed1"), 1);
    EXPECT_TRUE(room.ListOfPet[1].SelectBttn->ActiveSelf());
    EXPECT_FALSE(room.ListOfPet[0].ListOf[0]->ActiveSelf());
    EXPECT_FALSE(room.ListOfPet[0].SelectBttn->ActiveSelf());
    // Balls until one holds a piece of the first pet.
    for (int ball = 0; ball < 300 && Saves().GetInt("PetCount0") < 0 && Saves().GetInt("PetBuyed0") == 0; ++ball) {
        room.Start(room.EDForBall(true));
        Play(0.5f);
        room.Start(room.EDForBall(false));
        Play(0.2f);
    }
    // The piece makes 1 and not -2, so the stored -3 was read as 0 before it was added to.
    EXPECT_EQ(Saves().GetInt("PetCount0"), 1);
}

TEST_F(Toys, ABallsCoinsShownWhenTheGameIsKilledArePaidAtTheNextLaunch) {
    Visit({"PlayGround", "CatchRoom"});
    CatchRoomManager& room = *CatchRoomManager::instance;
    int shown = 0;
    // Balls without coins are closed and drawn again; the first with coins is left up, as the kill
    // has to come while it shows.
    for (int ball = 0; ball < 30 && shown == 0; ++ball) {
        room.Start(room.EDForBall(true));
        Play(0.5f);
        shown = std::atoi(room.TextToSet->text.c_str());
        if (shown == 0) {
            room.Start(room.EDForBall(false));
            Play(0.2f);
        }
    }
    ASSERT_GT(shown, 0);
    const int coins = PrefsSave::Coins();
    KillAndRestart();
    // The loading scene is enough: the coins must be there before the house is entered.
    LoadScene("Loading");
    EXPECT_EQ(PrefsSave::Coins(), coins + shown);
}

// A ball drawn counts for the day's task of the claw however she leaves it: by its close, by the back key with the
// ball still up, which leaves the room, or by a kill, where only its close counted it and the token was spent for
// nothing that the task saw.
TEST_F(Toys, EveryBallDrawnCountsForTheDaysTaskHoweverTheBallIsLeft) {
    enum class Way { Close, BackKey, Kill };
    for (const Way way : {Way::Close, Way::BackKey, Way::Kill}) {
        Saves().SetInt("CurrectTask", 2);  // The set whose last task is a ball from the claw.
        Visit({"PlayGround", "CatchRoom"});
        CatchRoomManager& room = *CatchRoomManager::instance;
        room.Start(room.EDForBall(true));
        Play(0.5f);
        if (way == Way::Close) room.Start(room.EDForBall(false));
        // Goes through the input queue as the device's own back key would, with the ball still up.
        if (way == Way::BackKey) Use<Input>().Post({Input::Event::Kind::Back});
        Play(1);
        if (way == Way::BackKey) {
            EXPECT_FALSE(Scenes::IsLoaded("CatchRoom"));
        }
        if (way == Way::Kill) {
            KillAndRestart();
            EnterHouse();
            Play(1);
        }
        // One ball must give exactly one step of progress, whether it was counted at the draw, at
        // the close or after the restart.
        EXPECT_EQ(Saves().GetInt(TaskCurrect::ProgressKey(3)), 1) << static_cast<int>(way);
        // The next way has to start from zero progress and from a fresh game.
        Saves().Delete(TaskCurrect::ProgressKey(3));
        Restart();
    }
}

// The mark of a token bought reads as the nearest of 0 and 1: a damaged 2 is still the token that she paid for.
TEST_F(Toys, ATokensMarkReadsAsTheNearestOfZeroAndOne) {
    for (const auto& [stored, held] : {std::pair{2, true}, std::pair{1, true}, std::pair{-4, false}}) {
        // Stored before the room opens, since the buttons are checked right after that. The room
        // shows either the one for buying or the one for playing.
        Saves().SetInt("BuyedTokenBall", stored);
        Visit({"PlayGround", "CatchRoom"});
        EXPECT_EQ(CatchRoomManager::instance->ButtonBuy->ActiveSelf(), !held) << stored;
        EXPECT_EQ(CatchRoomManager::instance->ButtonPart->ActiveSelf(), held) << stored;
        Restart();
    }
}

TEST_F(Toys, TheLeverSteersOnlyWithATokenAndTheClawComesBackFromTheEndOfItsRail) {
    Visit({"PlayGround", "CatchRoom"});
    const Ref<Object> lever = Scenes::Find("Lever");
    const Ref<Object> claw = Scenes::Find("Trolley");
    const float middle = claw->Position().x;
    const auto pull = [&](float dx, float seconds) {
        // The finger is left down, so the lever stays pulled until the test lets go.
        const Vec2 at = Camera::Main()->WorldToScreen(lever->Position());
        Press(at);
        MoveTo(at + Vec2{dx, 0});
        Play(seconds);
    };

    pull(200, 1);
    // Compared exactly: without a token not even a slight movement is allowed.
    EXPECT_EQ(lever->LocalEuler().z, 0);
    EXPECT_EQ(claw->Position().x, middle);
    Release();

    Saves().SetInt("BuyedTokenBall", 1);
    pull(200, 0.3f);
    EXPECT_NEAR(lever->LocalEuler().z, 30, 1);
    // 0.015 in 0.3 s is a speed of 0.05 a second. Going right means a falling local x, which is
    // why the next check uses the world position.
    EXPECT_NEAR(claw->LocalPosition().x, -0.015f, 0.002f);
    // Seen from the front, a pull to the right tilts the lever's top and takes the claw to the right.
    EXPECT_GT(claw->Position().x, middle);
    EXPECT_GT(Camera::Main()->WorldToScreen(lever->ToWorld({0, 1, 0})).x,
              Camera::Main()->WorldToScreen(lever->Position()).x);
    Play(1);
    // At that speed 1.3 s would give 0.065, so a claw at 0.03 has been stopped by the end of its
    // rail.
    EXPECT_FLOAT_EQ(claw->LocalPosition().x, -0.03f);
    Release();
    Play(0.5f);
    EXPECT_NEAR(lever->LocalEuler().z, 0, 0.1f);

    // The turn ends with the claw at the end of the rail, from where it has to find its way back
    // to the exact start.
    lever->Get<CatchMove>()->IstEnd();
    Play(0.7f);
    EXPECT_EQ(claw->LocalPosition(), (Vec3{0, 0.12f, 0}));
}

TEST_F(Toys, LipstickKeepsToHerLipsAndTheEraserTakesItOff) {
    Visit({"MakeUp"});
    MakeUpManagerNew::instance->GoToClass(2);
    Press({270, 400});
    const double longest = RubFace();
    RecordProperty("longestFrameMs", std::to_string(longest));
    EXPECT_LT(longest, 50);
    const int64_t lipstick = Painted("_Paint");
    // The lower bound shows that the strokes painted at all. The upper one shows that paint rubbed
    // across the whole face stayed on her lips.
    EXPECT_GT(lipstick, 1000);
    EXPECT_LT(lipstick, 12000);

    Button("Class2/Colour0").GoTo();
    Press({270, 400});
    RubFace();
    EXPECT_LT(Painted("_Paint"), lipstick);
}

TEST_F(Toys, ASecondPressKeepsPutsAwayOrGoesBackToTheColourBefore) {
    Visit({"MakeUp"});
    MakeUpManagerNew& room = *MakeUpManagerNew::instance;
    PaintColourButton& red = Button("Class0/Colour4");
    PaintColourButton& eraser = Button("Class0/Colour0");

    red.GoTo();
    // The second press on the same colour keeps it, as this button's toggle is still the one that
    // the room gave it.
    red.GoTo();
    EXPECT_EQ(room.OnTheBrush(), Ref(red));
    eraser.GoTo();
    EXPECT_TRUE(room.sphere->erase);
    EXPECT_EQ(room.OnTheBrush(), Ref(eraser));
    EXPECT_EQ(*PaintColourButton::WhatSelected, 0);
    // A second press on the eraser does not leave the brush empty but takes up the colour held
    // before it.
    eraser.GoTo();
    EXPECT_FALSE(room.sphere->erase);
    EXPECT_EQ(room.OnTheBrush(), Ref(red));
    EXPECT_EQ(*PaintColourButton::WhatSelected, 4);

    red.toggle = PaintColourButton::ToggleType::ToggleSelection;
    red.GoTo();
    // -1 means that nothing is chosen, as 0 is already the eraser.
    EXPECT_EQ(*PaintColourButton::WhatSelected, -1);
    EXPECT_FALSE(room.OnTheBrush());
    Press({270, 400});
    RubFace();
    // The same strokes with nothing on the brush must leave no paint.
    EXPECT_EQ(Painted("_Paint"), 0);
    red.GoTo();
    EXPECT_EQ(*PaintColourButton::WhatSelected, 4);
}

TEST_F(Toys, TheEraserIsASpongeThatWipesEveryTabAndCountsForNothing) {
    Visit({"MakeUp"});
    MakeUpManagerNew& room = *MakeUpManagerNew::instance;
    TaskCurrect::Task& task = TaskCurrect::instance->ListOfTasks.at(0);
    // A goal of 1000 is far out of reach, so the task goes on counting strokes and is not
    // completed midway.
    task = {.WhatCollect = "makeup", .Values = {1000}, .CanUse = true};
    // Cheeks, then lipstick, each in its own tab.
    for (const int tab : {0, 2}) {
        room.GoToClass(tab);
        Press({270, 400});
        RubFace();
    }
    // One for each stroke and not for each move: two tabs, two strokes.
    EXPECT_EQ(task.HowMuchHave, 2);
    ASSERT_GT(Painted("_Paint"), 1000);

    // The eraser of the first tab, pressed as a child would.
    room.GoToClass(0);
    Touch("Class0/Colour0");
    EXPECT_EQ(*PaintColourButton::WhatSelected, 0);
    // The eraser takes the last of the room's masks in place of the one for its tab, so it also
    // reaches the lipstick from the tab for cheeks.
    EXPECT_EQ(room.sphere->targets.at(0)->mask, room.Textures.back());
    for (int stroke = 0; stroke < 3; ++stroke) {
        Press({270, 400});
        // The thing in her hand follows the choice: the last entry is the sponge, the first
        // belongs to this tab's colours.
        EXPECT_TRUE(room.ListOfMakeUpDrag.back()->IsActive());
        EXPECT_FALSE(room.ListOfMakeUpDrag.at(0)->IsActive());
        RubFace();
    }
    EXPECT_EQ(Painted("_Paint"), 0);
    // Three strokes with the sponge have left the task at 2.
    EXPECT_EQ(task.HowMuchHave, 2);

    // The nails: an eraser stroke does not finish the tutorial, which a colour's stroke does. The report to the
    // tasks goes with the same choice.
    Scenes::Add("Nails");
    Play(1);
    NailsManager& nails = *Scenes::Find<NailsManager>();
    // One stroke through the four nails of the left paw. The offset moves the whole path, so
    // repeated strokes can cover more than a single line.
    const auto paintNails = [this](Vec2 off = {}) {
        const auto nail = [off](int n) {
            return off + Vec2(Camera::Main()->WorldToScreen(Scenes::Find("LeftNail" + std::to_string(n))->Position()));
        };
        Press(nail(0));
        for (int n = 1; n < 4; ++n) MoveTo(nail(n));
        Release();
    };
    Touch("LeftPaw");
    Play(1);
    Touch("NailsCanvas/Palette/Classes/Class0/Colour3");
    Touch("NailsCanvas/Palette/Classes/Class0/Colour0");
    EXPECT_EQ(*PaintColourButton::WhatSelected, 0);
    EXPECT_EQ(nails.sphere->targets.at(0)->mask, nails.Textures.back());
    paintNails();
    // Uses the same path as the colour's stroke below, so only what is on the brush can make the
    // difference.
    EXPECT_EQ(Prefs().GetInt("NailsTutorial"), 0);
    Touch("NailsCanvas/Palette/Classes/Class0/Colour3");
    paintNails();
    EXPECT_EQ(Prefs().GetInt("NailsTutorial"), 1);

    // Tips and stars too, and then the first tab's eraser takes all three off.
    const auto polished = [&nails] {
        return std::ranges::count_if(nails.paws->GetTexture().Pixels().pixels, [](Rgba pixel) { return pixel.a > 0; });
    };
    for (const int tab : {1, 2}) {
        nails.GoToClass(tab);
        paintNails();
    }
    ASSERT_GT(polished(), 1000);
    nails.GoToClass(0);
    Touch("NailsCanvas/Palette/Classes/Class0/Colour0");
    // She rubs to and fro over the nails.
    for (int stroke = 0; stroke < 25; ++stroke) paintNails({stroke % 5 * 8 - 16, stroke / 5 * 8 - 16});
    // The 25 strokes form a grid of 5 by 5 offsets, 8 pixels apart and from -16 to 16 both ways,
    // so that no edge of a nail is missed.
    EXPECT_EQ(polished(), 0);
}

TEST_F(Toys, TheNailsChoiceIsSharedWithTheMakeUpRoomBeneathAndHerTapTargetsGiveWayToIt) {
    Visit({"MakeUp", "Nails"});
    MakeUpManagerNew& makeUp = *MakeUpManagerNew::instance;
    const auto headMask = [&] { return makeUp.sphere->targets.at(0)->mask; };
    const Ref<Object> tap = Object::Create("Tap");
    tap->Add<CircleCollider2D>();
    // Stands in for one of the spots on her that answer a tap, marked as one that gives way to
    // make-up.
    tap->Add<PunchOther>()->MakeUp = true;

    PaintColourButton& eraser = Button("NailsCanvas/Palette/Classes/Class0/Colour0");
    eraser.toggle = PaintColourButton::ToggleType::KeepSelected;
    eraser.GoTo();
    EXPECT_EQ(*PaintColourButton::WhatSelected, 0);
    // The button belongs to the nails, yet the brush of the room beneath takes the eraser's mask
    // too.
    EXPECT_EQ(headMask(), makeUp.Textures.back());
    PaintColourButton& pink = Button("NailsCanvas/Palette/Classes/Class0/Colour3");
    pink.GoTo();
    EXPECT_EQ(*PaintColourButton::WhatSelected, 3);
    EXPECT_EQ(headMask(), makeUp.Textures.at(0));
    // The tool in the room beneath also shows the colour chosen here.
    EXPECT_EQ(makeUp.ListOfMakeUpDrag.at(0)->Find("Tip")->Get<Image>()->color, pink.color);
    Frames(1);
    // With a colour chosen a touch is meant to paint, so the spot must not catch it. Once nothing
    // is chosen it answers again.
    EXPECT_FALSE(tap->Get<Collider>()->Enabled());

    pink.toggle = PaintColourButton::ToggleType::ToggleSelection;
    pink.GoTo();
    EXPECT_EQ(*PaintColourButton::WhatSelected, -1);
    EXPECT_FALSE(PaintColourButton::WhatColorSelected->has_value());
    Frames(1);
    EXPECT_TRUE(tap->Get<Collider>()->Enabled());
}

TEST_F(Toys, TheNailsRoomIsTheActiveSceneWhileItIsOpen) {
    Visit({"MakeUp", "Nails"});
    EXPECT_EQ(Scenes::ActiveName(), "Nails");
    Scenes::Find<NailsManager>()->Close();
    Play(1);
    EXPECT_FALSE(Scenes::IsLoaded("Nails"));
    // With the nails closed the house is active again, and not the make-up room, which is still
    // open.
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

TEST_F(Toys, TheCaseToolKeepsItsGripAndShowsACursorInThePaletteColourWhereItMeetsHer) {
    Visit({"MakeUppp"});
    MakeUpManager& room = *MakeUpManager::instance;
    const Ref<Object> cursor = room.TexturePaint->brushCursor;
    const Ref<Object> tool = Scenes::Find("Case0/Tool0");
    // Away from the point found, so that a tool that jumped to the finger would be told from one
    // that keeps its distance.
    const Vec2 grip = PointOn("Case0/Tool0") + Vec2{0, 20};
    Tap(grip);
    Tap(PointOn("PaletteColour4"));
    const Color green = room.ColorSel->ListOfColors.at(4);
    EXPECT_EQ(ColorSelector::GetColor(), green);

    const Vec3 before = tool->Position();
    Press(grip);
    const Vec2 face = Camera::Main()->WorldToScreen(Scenes::Find("Nose")->Position());
    MoveTo(face);
    Frames(2);
    // The tool has moved by as much as the finger, from the grip to her nose, and so keeps the
    // offset at which it was taken.
    EXPECT_NEAR(glm::distance(Vec2(tool->Position()), Vec2(before) + face - grip), 0, 1);
    EXPECT_TRUE(cursor->IsActive());
    // The cursor, unlike the tool, sits right under the finger, within 2 pixels on the screen.
    EXPECT_NEAR(glm::distance(Vec2(Camera::Main()->WorldToScreen(cursor->Position())), face), 0, 2);
    EXPECT_EQ(cursor->Get<SpriteRenderer>()->color, green);
    EXPECT_GT(cursor->LocalScale().x, 0.05f);
    // Her eyes do not answer while a tool is held over her face; they do again after the release,
    // as the tap below shows.
    EXPECT_FALSE(room.EyeColls.at(0)->IsActive());
    Release();
    Frames(2);
    EXPECT_FALSE(cursor->IsActive());
    EXPECT_TRUE(room.EyeColls.at(0)->IsActive());

    Touch("EyeTapL");
    Play(0.1f);
    EXPECT_EQ(HerState(), "EyeTap");
}

TEST_F(Toys, TheCaseSaysItsModeInWordsBesideItsMark) {
    Visit({"MakeUppp"});
    GUIManager& gui = *Scenes::Find("MakeUpCase")->Get<GUIManager>();
    const Text& name = *Scenes::Find("ModeName")->Get<Text>();
    struct Case {
        int mode;
        std::string_view markup, shown, mark;
    };
    // The markup is the mode's full text, and the label shows just the word from it. Two modes
    // share purple and one is orange, which the comparison of colours below relies on.
    const Case cases[] = {
        {0, "<b>Mode:</b><color=purple>DECAL</color>", "DECAL", "Mode/Printing"},
        {2, "<b>Mode:</b><color=purple>CLEANER</color>", "CLEANER", "Mode/Cleaning"},
        {7, "<b>Mode:</b><color=orange>PAINT</color>", "PAINT", "Mode/Painting"},
    };
    std::vector<Color> colours;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        gui.SetBrushMode(test.mode);
        EXPECT_EQ(gui.guiTextMode, test.markup);
        EXPECT_EQ(name.text, test.shown);
        EXPECT_TRUE(Scenes::Find(test.mark)->IsActive());
        colours.push_back(name.color);
    }
    EXPECT_EQ(colours[0], colours[1]);
    EXPECT_NE(colours[0], colours[2]);
    EXPECT_EQ(Scenes::Find("ModeWord")->Get<Text>()->text, "Mode:");
}

TEST_F(Toys, TheTasksColourIsGivenWithTheRoomClosedAndAVideoForItGivesNothing) {
    Visit({});
    TaskCurrect::Task& task = TaskCurrect::instance->ListOfTasks[0];
    task.WhatCollect = "makeup";
    task.CanUse = true;
    task.Values = {2};
    // Colours 0 and 1 are already hers, so the next to be given is 2.
    for (const int colour : {0, 1}) Prefs().SetInt(fmt::format("1MakeUpColor{}", colour), 1);
    // Reaches the goal of 2 in one report, while the make-up room is not loaded.
    TaskCurrect::Report("MakeUp", 2);
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor2"), 1);
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor3"), 0);

    Scenes::Add("MakeUp");
    Play(1);
    EXPECT_EQ(GrantReward("MakeUp"), RewardOutcome::Granted);
    // The reward counts as granted, yet no further colour opens: colour 3 stays locked.
    EXPECT_EQ(Prefs().GetInt("1MakeUpColor3"), 0);
}

TEST_F(Toys, AnUnreadableCanvasIsSetAsideAndANewOneOutlastsARestart) {
    // The folder may not exist before the first launch has written to it.
    std::filesystem::create_directories(setup.dataFolder);
    std::ofstream(setup.dataFolder / "CanvasTexture.png") << "not a picture";
    Visit({"MakeUppp"});
    Press({160, 140});
    const double longest = RubFace();
    RecordProperty("longestFrameMs", std::to_string(longest));
    EXPECT_LT(longest, 50);
    RecordProperty("saveMs",
                   std::to_string(Milliseconds([] { MakeUpManager::instance->TexturePaint->SaveTexture(); })));
    ASSERT_GT(Painted("_MakeUp"), 0);
    // A copy and not a reference, as the restart does away with the texture that it came from.
    const Bitmap painted = Face("_MakeUp");

    Restart();
    Visit({"MakeUppp"});
    EXPECT_TRUE(Face("_MakeUp") == painted);
    // Two files whose names start alike: the unreadable one, kept under another name, and the new
    // canvas.
    EXPECT_EQ(std::ranges::count_if(
                  std::filesystem::directory_iterator(setup.dataFolder),
                  [](const auto& file) { return file.path().filename().string().starts_with("CanvasTexture"); }),
              2);
}

TEST_F(Toys, EachStrokeOfTheCaseIsKeptAsItEndsSoThatAKillLosesNone) {
    Visit({"MakeUppp"});
    Press({160, 140});
    for (int i = 0; i < 10; ++i) MoveTo({i % 2 ? 60 : 480, 400 + i * 7});
    // The stroke ends here, and with it the saving begins, so its cost is recorded apart from that
    // of the moves.
    RecordProperty("strokeEndMs", std::to_string(Milliseconds([this] { Release(); })));
    ASSERT_GT(Painted("_MakeUp"), 0);
    const Bitmap painted = Face("_MakeUp");
    // Lets 1.5 s of real time pass for the file to be written before the kill. The room is not
    // closed, so only the end of the stroke can have saved the face.
    PlayOnTheWall(1.5f);
    KillAndRestart();
    Visit({"MakeUppp"});
    EXPECT_TRUE(Face("_MakeUp") == painted);
}

TEST_F(Toys, ACanvasLargerThanMemoryIsSetAsideUnread) {
    const std::filesystem::path file = setup.dataFolder / "CanvasTexture.png";
    // Begins as a good picture, so that its size alone can be the reason for setting it aside.
    ASSERT_TRUE(Bitmap(2048, 2048).WritePng(file));
    // Stretches the file to 64 GiB. The shift is done in uintmax_t, as it would overflow an int.
    std::filesystem::resize_file(file, uintmax_t{64} << 30);
    Visit({"MakeUppp"});
    EXPECT_EQ(Painted("_MakeUp"), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The file is renamed and not deleted, so whatever it held is still there.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(Toys, AFaceThatTheDiskRefusedIsWrittenOnceThereIsRoom) {
    Visit({"MakeUppp"});
    Press({160, 140});
    RubFace();
    const Bitmap painted = Face("_MakeUp");
    {
        const FullDisk full;
        // Closing saves the face, which the full disk refuses for as long as this block lasts.
        MakeUpManager::instance->Close();
        PlayOnTheWall(1.5f);
        Scenes::Add("MakeUppp");
        Play(1);
        // The file cannot hold the new face yet, so it has to come from what the game still keeps
        // in memory.
        EXPECT_TRUE(Face("_MakeUp") == painted) << "shown again while the disk is full";
    }
    // The disk has room again once the block has ended. Nothing is painted or closed from here on,
    // so the write has to be tried again unasked.
    PlayOnTheWall(1.5f);
    EXPECT_TRUE(Bitmap::ReadPng(setup.dataFolder / "CanvasTexture.png") == painted);
}

}  // namespace
}  // namespace nuvi
