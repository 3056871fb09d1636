/*
 * Drives the house through touches, stored values and played time, then reads back her animation
 * state, the needs, the preferences, the loaded scenes and the cloud on show. Stored needs, rooms
 * and marks are written before the house is entered, so that it opens on them. Where two calls
 * follow each other with no time played between them, the second meets a panel or scene that is
 * still opening or closing.
 */
#include "activities/kitchen/food_manager.h"
#include "house/character/character_audio.h"
#include "house/character/punch_control.h"
#include "house/clouds/clouds_manager.h"
#include "house/pets/pet_character.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "services/enum_control.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

struct Heroine : HouseTest {
    // Searches her object tree for the first control of the part, so a test need not know where in
    // the figure it hangs.
    static std::string PathOf(PunchControl::Part part) {
        for (const Ref<PunchControl>& control : house::Heroine().Owner().GetAllInTree<PunchControl>()) {
            if (control->What == part) return control->Owner().Path();
        }
        return "no such part";
    }
};

// The four numbers are happiness, food, washing and energy. Happiness yields to each of the
// others, and food outranks washing: 10, 10, 10, 50 gives the kitchen idle. Low food and low
// energy together have an idle of their own.
TEST_F(Heroine, HerMostPressingNeedChoosesHerIdle) {
    const std::vector<std::pair<std::array<float, 4>, std::string>> cases{
        {{50, 50, 50, 50}, "Normal_Iddle"},      {{10, 50, 50, 50}, "Sad_Iddle"},
        {{10, 50, 50, 10}, "Bedroom_Iddle"},     {{10, 10, 10, 50}, "Kitchen_Iddle"},
        {{50, 10, 10, 10}, "SleepKitchenIddle"}, {{10, 50, 10, 50}, "DirtyIddle"},
        {{50, 50, 50, 10}, "SleepDirtyIddle"},  // Still dirty from the row before.
    };
    // Saved state outlives Restart, so the order of the rows matters. The last row has the same
    // washing and energy, 50 and 10, as the Bedroom_Iddle row, and only dirt remembered from the
    // rows between makes its idle a dirty one.
    for (const auto& [needs, idle] : cases) {
        Restart();
        StoreNeeds(needs[0], needs[1], needs[2], needs[3]);
        EnterHouse();
        EXPECT_EQ(HerState(), idle);
    }
}

TEST_F(Heroine, FallsAtTheFourthTapOnHerHeadAndGetsUpAgain) {
    EnterHouse();
    for (const char* state : {"Head1", "Head2", "Head3", "Fall"}) {
        Touch(PathOf(PunchControl::Part::Head));
        EXPECT_EQ(HerState(), state);
    }
    Play(8);
    EXPECT_FALSE(PunchControl::IsFalled);

    house::Rooms().GoToRoom(RoomId::Kitchen);
    // Five taps are one more than made her fall before, yet in the kitchen the count does not
    // advance and she stays at her first reaction.
    for (int tap = 0; tap < 5; ++tap) Touch(PathOf(PunchControl::Part::Head));
    EXPECT_EQ(HerState(), "Head1");
}

TEST_F(Heroine, TwentySecondsOfStrokingFillHerHappiness) {
    StoreNeeds(0, 60, 60, 60);
    EnterHouse();
    Touch(PathOf(PunchControl::Part::Stomach), 0.3f);
    EXPECT_EQ(HerState(), "Stomach");
    Touch(PathOf(PunchControl::Part::Stomach), 17);
    EXPECT_EQ(HerState(), "Patting_End");
    // Filling 100 points in twenty seconds is 5 a second: 0.3 + 17 seconds give about 86. The next
    // 5 seconds would lead to about 111, so the exact 100 below also shows that the value stops at
    // its top.
    EXPECT_LT(house::Needs().Of(Need::Happiness), 95);
    Touch(PathOf(PunchControl::Part::Stomach), 5);
    EXPECT_EQ(house::Needs().Of(Need::Happiness), 100);
}

// The bar rises under her hand, and a kill before the needs' next tick does not take back what it showed.
TEST_F(Heroine, WhatStrokingGaveHerIsKeptThroughAKill) {
    StoreNeeds(15, 80, 80, 80);
    EnterHouse();
    Play(1);
    Touch(PathOf(PunchControl::Part::Stomach), 4);
    const float shown = house::Needs().Of(Need::Happiness);
    // Without a clear gain over the stored 15, the comparison after the kill would prove nothing.
    ASSERT_GT(shown, 30);
    KillAndRestart();
    EnterHouse();
    EXPECT_NEAR(house::Needs().Of(Need::Happiness), shown, 0.1f);
}

TEST_F(Heroine, AnOverlayChangeLeavesOtherTweensAlone) {
    EnterHouse();
    // This tween lasts 5 seconds and only half a second is played, so it can have stopped by the
    // check only if an overlay change stopped it.
    const Tween other = tween::Scale(Make("{name: Other}"), 2, 5);
    house::Heroine().DirtyTex(Fade::In);
    Play(0.1f);
    house::Heroine().Set3Tex(Overlay::Ice, true);
    Play(0.4f);
    EXPECT_TRUE(other.IsRunning());
    EXPECT_FLOAT_EQ(house::Heroine().Mats[CharacterControll::kBody]->GetFloat("Vector1_FaceIceDirty"), 0.8f);
}

// A panel, the sound switch and a figure parked at no size each keep her quiet while her animations go on. Heard, her
// sounds take the free sources, and one more than they hold cuts the first short.
TEST_F(Heroine, IsHeardOnlyWhenSheShouldBe) {
    EnterHouse();
    CharacterAudio& voice = *house::Heroine().Get<CharacterAudio>();
    Object& figure = house::Heroine().Owner();
    const Vec3 size = figure.LocalScale();
    // Each entry must undo itself when called with false, or the next one would start already
    // silenced. The sound switch is stored the other way round: 1 means that sound is on.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> silencers{
        {"a panel", [](bool on) { UIManager::InUI = on; }},
        {"the sound switch", [](bool on) { Saves().SetInt(key::kIsSound, on ? 0 : 1); }},
        {"no size", [&](bool on) { figure.SetLocalScale(on ? Vec3{0} : size); }},
    };
    for (const auto& [what, silence] : silencers) {
        // A clip left over from the row before would count as speaking and fail the silent check.
        voice.StopAll();
        silence(true);
        voice.PlayNormal(0);
        EXPECT_FALSE(voice.IsSpeaking()) << what;
        silence(false);
        voice.PlayNormal(0);
        EXPECT_TRUE(voice.IsSpeaking()) << what;
    }
    voice.StopAll();
    ASSERT_EQ(voice.AudioSrc.size(), 3u);
    // Clips 0 to 2 fill the three sources in order. The eating sound then finds none free and
    // takes source 0, the one started first, while source 2 keeps its clip.
    for (int clip = 0; clip < 3; ++clip) voice.PlayNormal(clip);
    voice.PlayEat(0);
    EXPECT_EQ(voice.AudioSrc[0]->clip, voice.Eat->ListOfSounds[0]);
    EXPECT_EQ(voice.AudioSrc[2]->clip, voice.Normal->ListOfSounds[2]);
}

using House = HouseTest;

TEST_F(House, StartsInTheRightRoom) {
    struct Case {
        int lastRoom;
        bool asleep;
        RoomId room;
    };
    // Numbers that name no room, such as 77 and -1, lead to the living room, and sleep overrides
    // the stored room: 1 would be the kitchen, but asleep she starts in the bedroom. The first row
    // has to name Case, since the list takes its type from it.
    for (const auto [lastRoom, asleep, room] : {Case{1, false, RoomId::Kitchen},
                                                {4, false, RoomId::Bedroom},
                                                {5, false, RoomId::Stage},
                                                {77, false, RoomId::Living},
                                                {-1, false, RoomId::Living},
                                                {1, true, RoomId::Bedroom}}) {
        Restart();
        Saves().SetInt("LastRoom", lastRoom);
        Prefs().SetInt("IsSleeping", asleep);
        EnterHouse();
        EXPECT_EQ(*PrefsSave::LastRoom, room) << lastRoom;
    }
}

TEST_F(House, StoredRubbishReadsAsTheNearestSoundValueOrTheDefault) {
    // Numbers are pulled into range, so -3 becomes 0 and 1e9 becomes 100, while a value that is no
    // number reads as 0.
    StoreNeeds(-3, std::nanf(""), 1e9f, 1e9f);
    Saves().SetInt("Room4ClassEyes", 999);
    Saves().SetInt("LangLight", -2);
    Saves().SetInt("IsDirtyTeeths", 2);
    Saves().SetInt("IsDirty", 2);
    Prefs().SetInt("IsSleeping", -4);
    Prefs().SetInt("FlyItemKitchenStars", -3);
    Prefs().SetString("Coins", "many");
    Prefs().SetString("IsTutorial", "yes");
    EnterHouse();
    EXPECT_EQ(house::Needs().Of(Need::Happiness), 0);
    EXPECT_EQ(house::Needs().Of(Need::Food), 0);
    EXPECT_EQ(house::Needs().Of(Need::Energy), 100);
    EXPECT_EQ(PrefsSave::Coins(), 0);
    EXPECT_TRUE(*CharacterControll::IsDirtyTeeths) << "her teeth are still to be brushed";
    EXPECT_TRUE(*ValueManager::IsDirty) << "she is still to be washed";
    EXPECT_FALSE(*ValueManager::IsSleeping);
    // The stored -3 must count as not yet granted, or filling the need would leave the mark as it
    // was.
    house::Needs().AddToRoomx(100, Need::Food);
    EXPECT_EQ(Prefs().GetInt("FlyItemKitchenStars"), 1) << "the experience of a filled need is still to be had";
    Restart();
    EXPECT_EQ(Prefs().GetInt("NotFirstLaunch"), 1) << "an unreadable tutorial flag must not wipe the preferences";
    Saves().SetInt("IsDirtyTeeths", -1);
    EnterHouse();
    EXPECT_FALSE(*CharacterControll::IsDirtyTeeths) << "a mark below 0 is nearer to clean";
}

// A mark of something had or done, damaged to another number than the 1 the game writes, still reads as had.
TEST_F(House, AThingHadStaysHadUnderADamagedMark) {
    // The damaged marks hold 2, 7, 3 and 2, so a comparison with exactly 1 would lose the clothes,
    // the pet, the tutorial and the paid coins alike.
    Saves().SetInt(key::Ownership(RoomId::Wardrobe, "Clothes", 2), 2);
    Saves().SetInt(key::kPet, 1);
    Saves().SetInt(key::PetOwned(1), 7);
    Saves().SetInt("0Tutorial0", 3);
    Saves().SetInt("Community1", 2);
    EnterHouse();
    Play(1);
    EXPECT_TRUE(ChangeItemsScriptable::IsBuyed(RoomId::Wardrobe, wardrobe::kClothes, 2));
    EXPECT_TRUE(PetCharacter::WalksInHouse());
    house::Ui().ClickCommunity(1);
    Play(2);
    EXPECT_FALSE(house::Ui().CommunityBttns.at(1)->Child(2)->ActiveSelf()) << "its coins were paid";
    EXPECT_FALSE(house::Rooms().At(RoomId::Living).Tutorials.at(0).Tutorials.front()->ActiveSelf());
}

TEST_F(House, AFilledNeedGrantsOnceUntilItHasFallenAgain) {
    EnterHouse();
    const std::string granted = "FlyItem" + house::Needs().RoomValues[IndexOf(Need::Food)].FlyItem->name;
    // The changes add up on one value, so their order matters. 30 points are not enough and one
    // more fills the need; losing 5 keeps the mark, falling by 100 clears it, and 200 grants
    // again.
    for (const auto& [change, flag] : {std::pair{30.f, 0}, {1.f, 1}, {-5.f, 1}, {-100.f, 0}, {200.f, 1}}) {
        house::Needs().AddToRoomx(change, Need::Food);
        EXPECT_EQ(Prefs().GetInt(granted), flag) << change;
    }
}

TEST_F(House, AClosingPanelDoesNotChargeAgain) {
    PrefsSave::AdCoins(1000);
    EnterHouse();
    house::Ui().SleepPanelED(true);
    // No time passes between the taps, so the second reaches a panel that is still closing. Only
    // one price may go: 1000 - 150 = 850.
    for (int tap = 0; tap < 2; ++tap) house::Ui().SleepPanelMiniGameBuyPotion(150);
    EXPECT_EQ(PrefsSave::Coins(), 850);
}

TEST_F(House, SellsNoPotionWhileTheLevelMapOpens) {
    PrefsSave::AdCoins(1000);
    EnterHouse();
    Play(1);
    PrefsSave::instance->GoToMapLevel();
    // Called before any time is played, while the map is still on its way.
    house::Ui().AdSleepPotion(true);
    EXPECT_EQ(PrefsSave::Coins(), 1000);
}

// A finger on the top bar while the album opens over it.
TEST_F(House, OpensNoPromoRoomOverTheAlbum) {
    EnterHouse();
    house::Rooms().GoToStickers(true);
    // Both requests fall into the same moment and the first must win. Checking for the album as
    // well rules out that both were dropped.
    house::Rooms().GoToPromo(true);
    Play(1);
    EXPECT_TRUE(Scenes::IsLoaded("Stickers"));
    EXPECT_FALSE(Scenes::IsLoaded("Promo"));
}

// Back from a mini-game, the child is out of the door before the panel that reopens for her can show.
TEST_F(House, ReopensNoMiniGamePanelOverAPlaygroundOpenedMeanwhile) {
    Saves().SetInt("MiniGame", 1);
    EnterHouse();
    // The stored 1 asks for the panel to reopen; leaving before any time is played gets ahead of
    // it.
    house::Rooms().GoToPlayGround(true);
    Play(1);
    EXPECT_FALSE(house::Ui().MiniGamePanel->ActiveSelf());
    EXPECT_EQ(*EnumControl::CurrectState, EnumControl::What::OtherRoom);
}

class Clouds : public HouseTest {
protected:
    // Runs anew for each test, so each starts in the house with its needs at 80 and a second
    // already played.
    Clouds() {
        StoreNeeds(80, 80, 80, 80);
        EnterHouse();
        Play(1);
    }
    /// The name of the cloud shown, if any.
    std::string Shown() {
        // Lets frames pass first, so that a cloud just made or removed is seen as it now stands.
        Frames();
        const auto& clouds = house::Clouds().CaseForClouds->Children();
        // Two clouds at once give a text that matches no cloud's name, so a test expecting a
        // certain cloud fails on an overlap too.
        return clouds.empty() ? "" : clouds.size() == 1 ? clouds.front()->name : "more than one";
    }
};

// A cloud that asks for what she was just given goes, after a meal as after a potion bought on the HUD.
TEST_F(Clouds, ASleepCloudGoesWhenSheDrinksAPotion) {
    Prefs().SetInt("Coins", 200);
    house::Needs().AddToRoomx(-75, Need::Energy);
    // Clears the cloud that may have come on entering; otherwise the waiting time would refuse the
    // one asked for next.
    house::Clouds().RemoveClouds();
    house::Clouds().CreateCloud(NeedCloud::Sleep);
    ASSERT_EQ(Shown(), "SleepCloud");
    house::Ui().AdSleepPotion(true);
    // Another cloud may follow at once, so only the sleep cloud is ruled out.
    EXPECT_NE(Shown(), "SleepCloud");
}

TEST_F(Clouds, ComeOneAtATimeAtLeastSixteenSecondsApartUnlessOneWasTaken) {
    CloudsManager& clouds = house::Clouds();
    ASSERT_NE(Shown(), "") << "the first may come as soon as she stands in the house";
    clouds.CreateCloud(NeedCloud::Food);
    EXPECT_NE(Shown(), "FoodCloud");
    clouds.RemoveClouds();
    clouds.CreateCloud(NeedCloud::Food);
    EXPECT_EQ(Shown(), "FoodCloud");
    Play(10);
    clouds.CreateCloud(NeedCloud::Sleep);
    EXPECT_EQ(Shown(), "FoodCloud");
    // 10 + 7 = 17 seconds after the food cloud came, the wait of sixteen is over and a new cloud
    // replaces it.
    Play(7);
    clouds.CreateCloud(NeedCloud::Sleep);
    EXPECT_EQ(Shown(), "SleepCloud");
    clouds.RemoveClouds();
    EXPECT_EQ(Shown(), "");
    clouds.CreateCloud(NeedCloud::Teeth);
    EXPECT_EQ(Shown(), "TeethCloud");

    ValueManager::IsInBath = true;
    clouds.RemoveClouds();
    // Removal has just lifted the wait, so only the bath can be what holds this cloud back.
    clouds.CreateCloud(NeedCloud::Food);
    EXPECT_EQ(Shown(), "");
}

// A cloud for a cuddle leads nowhere; the event names the picture it showed.
TEST_F(Clouds, ATapOnACuddleCloudOnlyClosesIt) {
    CloudsManager& clouds = house::Clouds();
    // With a single template in the list, the choice made by CreateCloudOther is certain.
    clouds.OtherClouds = {Template("house/clouds/cuddle")};
    clouds.RemoveClouds();
    clouds.CreateCloudOther();
    Play(1);
    // Read before the tap, because the cloud and its picture are gone afterwards.
    const std::string picture = Scenes::Find("CuddleCloud/Cloud/Puff/Wish")->Get<Image>()->sprite->name;
    Touch("CuddleCloud/Cloud");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(*PrefsSave::LastRoom, RoomId::Living);
    EXPECT_TRUE(house::IsFree());
    EXPECT_THAT(host.Calls(), testing::Contains("FlurryCall2 ClickOnCloud***CuddleCloud-" + picture));
    // Barely a second has passed since the last cloud, so this one can come only because the tap,
    // too, ended the wait.
    clouds.CreateCloud(NeedCloud::Food);
    EXPECT_EQ(Shown(), "FoodCloud");
}

TEST_F(Clouds, StandOverHerHeadWhereverSheIs) {
    CloudsManager& clouds = house::Clouds();
    const auto holder = [&] { return Vec2(clouds.CaseForClouds->LocalPosition()); };
    const std::vector<Vec2> places{{10, 400}, {20, 400}, {30, 400}};
    clouds.PositionsCaseForClouds = places;
    clouds.GoToRoom(Pose::Living);
    EXPECT_EQ(holder(), places[0]);
    clouds.GoToRoom(Pose::Stage);
    // The stage uses the last of the three places.
    EXPECT_EQ(holder(), places.back());
    // Being inside the bedroom outweighs the pose passed in: Living now gives the second place
    // instead of the first.
    CharacterControll::IsInsideBedroom = true;
    clouds.GoToRoom(Pose::Living);
    EXPECT_EQ(holder(), places[1]);
}

// Each cloud takes the child where it points, from the living room.
TEST_F(Clouds, EachCloudLeadsWhereItsPicturePoints) {
    const auto in = [](RoomId room) { return [room] { return PrefsSave::LastRoom == room; }; };
    const auto loaded = [](const char* scene) { return [scene] { return Scenes::IsLoaded(scene); }; };
    // The goals are functions because they are asked only after the journey; each row restarts the
    // house, so nothing looked up here would still hold by then.
    const std::vector<std::pair<std::string, std::function<bool()>>> clouds{
        {"food", [] { return PrefsSave::LastRoom == RoomId::Kitchen && IsOpen(FoodManager::instance->SuperMark); }},
        {"teeth", loaded("Teeths")},
        {"washing", loaded("Bathroom")},
        {"sleep", [&] { return in(RoomId::Bedroom)() && *CharacterControll::IsInsideBedroom; }},
        {"make-up", loaded("MakeUp")},
        {"mini-game", [] { return IsOpen(house::Ui().MiniGamePanel); }},
        {"stickers", loaded("Stickers")},
        {"painting", loaded("Map")},
        {"music-room", loaded("PlayGround")},
        {"catch-room", loaded("PlayGround")},
    };
    for (const auto& [cloud, arrived] : clouds) {
        SCOPED_TRACE(cloud);
        Restart();
        Saves().SetInt(key::kMiniGame, 0);  // Left open, the games' panel would open again over the house.
        EnterHouse();
        Play(1);
        house::Clouds().OtherClouds = {Template("house/clouds/" + cloud)};
        house::Clouds().RemoveClouds();
        house::Clouds().CreateCloudOther();
        Play(1);
        // The cloud's object name differs from its template's, as CuddleCloud does from cuddle, so
        // it is read from the holder.
        Touch(house::Clouds().CaseForClouds->Child(0)->name + "/Cloud");
        Play(2);
        EXPECT_TRUE(arrived());
    }
}

}  // namespace
}  // namespace nuvi
