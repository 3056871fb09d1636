#include "house/bed/bedroom_control.h"
#include "house/bonus/collect_50k.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "progress/level/map_level_manager.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/fly/fly_elements_control.h"
#include "services/panel.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using Panels = HouseTest;

// The mini-games' closing once stopped every sequence of the panels' manager, and so left a panel that was closing
// at the same time on the screen, unseen, taking every touch.
TEST_F(Panels, ClosingTheMiniGamesLetsAnotherPanelCloseToo) {
    EnterHouse();
    UIManager& ui = house::Ui();
    ui.MiniGameED(true);
    Play(1.5f);
    ui.Exit(true);
    Play(1);
    ui.MiniGameED(false);
    Play(0.3f);
    ui.Exit(false);
    Play(2);
    EXPECT_FALSE(ui.ExitPanel->ActiveSelf());
    EXPECT_FALSE(ui.MiniGamePanel->ActiveSelf());
    EXPECT_TRUE(house::IsFree());
}

// Of two games tapped in the moment before the first opens, the first is played, and the house counts its result and
// its hint as that game's, where the second tap's game took them: the cake's points went to the ring's tasks.
TEST_F(Panels, OfTwoGamesTappedAtOnceTheOneThatOpensIsTheOneCounted) {
    EnterHouse();
    house::Ui().MiniGameED(true);
    Play(1.5f);
    Touch("Grid/Zodado Rodi");
    Play(0.1f);
    Touch("Grid/Vezozad Arud");
    Play(0.1f);
    EXPECT_EQ(int{Ads::CurrectMiniGame}, 0);
    Play(1);
    EXPECT_TRUE(Scenes::IsLoaded("Zodado Rodi"));
    EXPECT_EQ(int{Ads::CurrectMiniGame}, 0);
}

// The marks of the welcome gift taken and of the mini-games left open read as the nearest of 0 and 1: a damaged
// number neither loses the gift nor the games' panel and its happiness.
TEST_F(Panels, TheGiftAndTheGamesPanelReadTheirMarksAsTheNearestOfZeroAndOne) {
    struct Case {
        int giftTaken, gamesOpen;
        bool giftOffered, gamesShown;
    };
    for (const Case& c :
         {Case{0, 0, true, false}, Case{-3, 2, true, true}, Case{1, 1, false, true}, Case{7, -1, false, false}}) {
        Prefs().SetInt(key::kGiftOffered, c.giftTaken);
        Saves().SetInt(key::kMiniGame, c.gamesOpen);
        StoreNeeds(40, 80, 80, 80);
        EnterHouse();
        Play(1.5f);
        EXPECT_EQ(house::Rooms().Collect50kPanel->Owner().ActiveSelf(), c.giftOffered) << c.giftTaken;
        EXPECT_EQ(house::Ui().MiniGamePanel->ActiveSelf(), c.gamesShown) << c.gamesOpen;
        EXPECT_EQ(house::Needs().Of(Need::Happiness) > 60, c.gamesShown) << c.gamesOpen;
        Restart();
    }
}

// The potion is offered while she is tired: in a room's HUD, and in the bed view when the light goes out. Once she is
// not, as after a potion that she drank, the offer is gone, where it stayed and sold her potions for coins that gave
// her nothing.
TEST_F(Panels, ThePotionIsOfferedOnlyWhileSheIsTired) {
    struct Case {
        const char* where;
        std::function<Ref<Object>()> open;
    };
    const Case cases[] = {
        {"the HUD",
         [] {
             house::Rooms().GoToRoom(RoomId::Kitchen);
             return house::Ui().CaseWhatPotion[0]->Parent();
         }},
        {"the bed",
         [] {
             house::Rooms().GoToRoom(RoomId::Bedroom);
             BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
             house::Needs().Toggle();
             return house::Rooms().SleepBtn[0]->Parent();
         }},
        {"the bed, as the game starts with her asleep",
         [this] {
             Prefs().SetInt("IsSleeping", 1);
             Restart();
             EnterHouse();
             return house::Rooms().SleepBtn[0]->Parent();
         }},
    };
    for (const auto& [where, open] : cases) {
        Restart();
        StoreNeeds(60, 60, 60, 10);
        Prefs().SetInt("Coins", 1000);
        EnterHouse();
        const Ref<Object> offer = open();
        Play(1);
        ASSERT_TRUE(offer->ActiveSelf()) << where;
        house::Ui().AdSleepPotion(true);
        Frames(2);
        EXPECT_FALSE(offer->ActiveSelf()) << where;
        EXPECT_EQ(PrefsSave::Coins(), 850) << where;
    }
}

// The back key's exit panel is ordinary play: the terminal, which shows only errors, hears nothing of it.
TEST_F(Panels, TheBackKeysExitPanelIsNoError) {
    EnterHouse();
    testing::internal::CaptureStderr();
    Use<Input>().Post({Input::Event::Kind::Back});
    Play(1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(host.Calls(), testing::Contains("ShowExitPanel"));
    EXPECT_EQ(said, "");
}

// A gift's video that she leaves unwatched brings no answer: the house, held while the video was on its way, answers
// her again, a thing in the room as the back key.
TEST_F(Panels, AGiftsVideoLeftUnwatchedLeavesTheHouseAnswering) {
    const std::pair<const char*, std::function<bool()>> kTouches[]{
        {"album", [] { return Scenes::IsLoaded("Stickers") || Scenes::IsLoading("Stickers"); }},
        {"back", [this] { return std::ranges::count(host.Calls(), std::string{"ShowExitPanel"}) > 0; }},
    };
    for (const auto& [touch, answered] : kTouches) {
        SCOPED_TRACE(touch);
        Restart();
        EnterHouse();
        Answer("SetVideoTrue");
        house::Rooms().GoToRoom(RoomId::Living);
        Play(2);
        Touch("Gift");
        Play(1);
        ASSERT_THAT(host.Calls(), testing::Contains("ShowVideo Gift"));
        if (std::string{touch} == "album") {
            Touch("Album");
        } else {
            Use<Input>().Post({Input::Event::Kind::Back});
        }
        Play(1);
        EXPECT_TRUE(answered());
    }
}

// In the dark the bed is all there is of the house: the back key asks to leave the game there as it does in a room,
// and staying leaves her asleep in the bed view, where the panel's close once gave the house back as free.
TEST_F(Panels, TheBackKeyInTheDarkAsksToLeaveAndStayingKeepsHerAsleep) {
    StoreNeeds(80, 80, 80, 10);
    EnterHouse();
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    house::Needs().Toggle();
    Play(1);
    for (int press = 1; press <= 2; ++press) {
        Use<Input>().Post({Input::Event::Kind::Back});
        Play(0.5f);
        EXPECT_EQ(std::ranges::count(host.Calls(), "ShowExitPanel"), press);
        Answer("NoExitPanelAd");
        Play(0.5f);
        ASSERT_TRUE(house::Ui().ExitPanel->ActiveSelf());
        Touch("ExitPanel/Card/Stay");
        Play(1.5f);
        EXPECT_FALSE(house::Ui().ExitPanel->ActiveSelf());
        EXPECT_TRUE(*ValueManager::IsSleeping);
        EXPECT_TRUE(*CharacterControll::IsInsideBedroom);
        EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::OtherRoom);
    }
}

// The level map and a panel, opened from the bed view, give the bed view back as they close, where they left the house
// behind it free: its settings opened there, and a full bar's party could begin.
TEST_F(Panels, WhatOpensOverTheBedViewGivesItBack) {
    StoreNeeds(80, 80, 80, 80);
    EnterHouse();
    house::Rooms().GoToRoom(RoomId::Bedroom);
    BedroomControl::instance->GoToRoomDirect(BedroomControl::View::Bed);
    Play(1);
    ASSERT_EQ(*EnumControl::CurrectState, EnumControl::What::OtherRoom);
    PrefsSave::instance->GoToMapLevel();
    Play(2);
    ASSERT_TRUE(Scenes::IsLoaded("MapLevel"));
    Scenes::Find<MapLevelManager>()->Close();
    Play(1);
    EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::OtherRoom) << "the map";
    house::Ui().EDRate(true);
    Play(1);
    house::Ui().EDRate(false);
    Play(1.5f);
    EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::OtherRoom) << "a panel";
    EXPECT_FALSE(house::IsFree());
}

// A room shows its first hint that is not done; the flag is that of the room the child stands in.
TEST_F(Panels, ARoomShowsItsFirstHintNotYetDone) {
    EnterHouse();
    RoomManager& rooms = house::Rooms();
    // The kitchen's hints lead to the shop and to cooking; the living room's to the games, arranging, the wall
    // painting and the pets.
    const auto shown = [&](RoomId room) {
        std::vector<bool> hints;
        for (const Tutoriall& hint : rooms.Rooms.at(IndexOf(room)).Tutorials)
            hints.push_back(hint.Tutorials[0]->ActiveSelf());
        return hints;
    };
    using testing::ElementsAre;
    rooms.GoToRoom(RoomId::Kitchen);
    EXPECT_THAT(shown(RoomId::Kitchen), ElementsAre(true, false));
    rooms.SetTutorialFinish(0);
    EXPECT_THAT(shown(RoomId::Kitchen), ElementsAre(false, true));

    rooms.GoToRoom(RoomId::Living);
    for (const int hint : {0, 2}) rooms.SetTutorialFinish(hint);
    EXPECT_EQ(Saves().GetInt("0Tutorial2"), 1);
    EXPECT_EQ(Saves().GetInt("1Tutorial2"), 0);
    EXPECT_THAT(shown(RoomId::Living), ElementsAre(false, true, false, false));
    rooms.SetTutorialFinish(1);
    EXPECT_THAT(shown(RoomId::Living), ElementsAre(false, false, false, true));
}

TEST_F(Panels, TheHudShowsWhatTheTutorialListsTakesPressesWhenToldAndLetsAFlightRun) {
    EnterHouse();
    RoomManager& rooms = house::Rooms();
    const auto groups = [&] {
        std::vector<std::pair<float, bool>> seen;
        for (const Ref<Object>& child : rooms.HUD->Children()) {
            const Ref<CanvasGroup> group = child->Get<CanvasGroup>();
            seen.emplace_back(group->alpha, group->interactable);
        }
        return seen;
    };
    Prefs().SetInt(key::kIsTutorial, 0);
    rooms.SetHud({1});
    auto seen = groups();
    ASSERT_GE(seen.size(), 2u);
    for (size_t child = 0; child < seen.size(); ++child) {
        EXPECT_EQ(seen[child], std::pair(child == 1 ? 1.0f : 0.0f, child == 1)) << child;
    }
    Prefs().SetInt(key::kIsTutorial, 1);
    rooms.SetHud({});
    for (const auto& group : groups()) EXPECT_EQ(group, std::pair(1.0f, true));

    const Ref<Button> kitchen = Scenes::Find("HUD/KitchenButton")->Get<Button>();
    rooms.CallHudInteractable(false);
    Play(0.2f);
    rooms.CallHudInteractable(true);
    Play(0.25f);
    EXPECT_FALSE(kitchen->interactable) << "each call takes effect 0.4 s after itself";
    Play(0.2f);
    EXPECT_TRUE(kitchen->interactable);

    rooms.CallCoinFly(3);
    Play(0.1f);
    const Ref<Object> inFlight = rooms.CoinFly->Owner().Child(1);
    const int flying = inFlight->ChildCount();
    ASSERT_GT(flying, 0);
    rooms.CallCoinFly(1);
    Frames();
    EXPECT_GE(inFlight->ChildCount(), flying);
}

// The rows of the task list come up one after another, and once the last has come they all stand at one size: one
// that only swelled in its turn was still the largest when the list had opened.
TEST_F(Panels, TheTaskRowsComeUpInTurnAndStandAtOneSize) {
    EnterHouse();
    house::Ui().EDToDoList(true);
    const auto scales = [] {
        std::vector<float> seen;
        for (const Ref<Object>& row : house::Ui().CaseForTask->Children()) {
            if (row->name.starts_with("TaskRow")) seen.push_back(row->LocalScale().x);
        }
        return seen;
    };
    Play(0.2f);  // It opens 0.1 s after it is asked for.
    std::vector<float> seen = scales();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen.front(), 0.1f);
    EXPECT_LT(seen.back(), 0.01f) << "the last row waits for its turn unseen";
    // The last comes 0.2 s after the one before it, and then stands within a third of a second.
    Play(0.2f * static_cast<float>(seen.size() - 1) + 0.22f);
    for (const float scale : scales()) EXPECT_NEAR(scale, 1, 0.002f);
}

// A language added at the end makes a row below the others, and the flags stay where they were, under the tabs.
TEST_F(Panels, MoreLanguagesGrowTheFlagsDownwardUnderTheTabs) {
    EnterHouse();
    Touch("SettingsButton");
    Play(1.5f);
    Touch("LanguageTab");
    Play(1.5f);
    Object& grid = *Scenes::Find("Languages");
    const auto top = [&](const char* flag) {
        Object& object = *grid.Find(flag);
        return object.ToWorld({0, AreaOf(object).max.y, 0}).y;
    };
    const float tabsBottom = [] {
        Object& tab = *Scenes::Find("LanguageTab");
        return tab.ToWorld({0, AreaOf(tab).min.y, 0}).y;
    }();
    const float withSix = top("en");
    EXPECT_LT(withSix, tabsBottom);
    for (const char* flag : {"fr", "pt", "it"}) grid.Find(flag)->SetActive(false);
    LayOut(grid);
    EXPECT_NEAR(top("en"), withSix, 1e-3f);
}

// The name that she types in the settings is hers as she types it: a kill with the panel still open kept the old one.
TEST_F(Panels, ANameTypedInTheSettingsIsKeptThroughAKillWithThePanelOpen) {
    EnterHouse();
    Touch("SettingsButton");
    Play(1.5f);
    Touch("NameField");
    Use<Input>().Post({.kind = Input::Event::Kind::Text, .text = "Mia"});
    Play(0.2f);
    ASSERT_EQ(house::Ui().InputName->text, "Mia");
    KillAndRestart();
    EXPECT_EQ(Prefs().GetString(key::kName), "Mia");
}

// A mark that the game writes as 0 or 1, damaged to another number, reads as the nearer of the two: the sound stays
// on, and a day shown and not yet taken is offered again, where a 2 muted the game and lost the day.
TEST_F(Panels, DamagedMarksOfTheSettingsAndOfADayShownReadAsTheNearestOfZeroAndOne) {
    Saves().SetInt(key::kIsSound, 2);
    Saves().SetInt(key::kIsFx, 7);
    Saves().SetInt("IsNotif", -1);
    Saves().SetInt("CountDayCollection", 3);
    Saves().SetInt(key::kDailyToCollect, 2);
    EnterHouse();
    Play(1.5f);
    EXPECT_TRUE(UIManager::IsSound());
    EXPECT_TRUE(UIManager::IsFx());
    EXPECT_FALSE(UIManager::IsNotif());
    EXPECT_TRUE(house::Ui().DailyPanel->IsActive()) << "the day shown before";
}

// The flag that the language tab lights is the language that the game speaks: one only tapped before the panel was
// closed without the tick is not, nor a stored language that has no texts.
TEST_F(Panels, TheLanguageTabLightsTheLanguageSpoken) {
    const auto lit = [] {
        std::string flags;
        for (const Ref<Object>& flag : house::Ui().LanguagesBttns) {
            if (flag->Child(0)->ActiveSelf()) flags += flag->name;
        }
        return flags;
    };
    const auto openLanguages = [this] {
        Touch("SettingsButton");
        Play(1.5f);
        Touch("LanguageTab");
        Play(1.5f);
    };
    Saves().SetString(key::kLanguage, "de");
    EnterHouse();
    openLanguages();
    EXPECT_EQ(lit(), "de");
    Touch("Languages/es");
    Play(0.2f);
    house::Ui().Start(house::Ui().SettingsED(false));
    Play(1);
    openLanguages();
    EXPECT_EQ(lit(), "de") << "Spanish was only tapped";

    Saves().SetString(key::kLanguage, "xx");
    Restart();
    EnterHouse();
    openLanguages();
    EXPECT_EQ(lit(), "en") << "a language that has no texts is spoken in English";
}

}  // namespace
}  // namespace nuvi
