/*
 * Holds the scripts that the tour plays, as plain data. A visit starts in the living room of a
 * fresh launch, so its setup has to walk the whole way to the point just before the scene, and
 * cannot lean on the visit listed above it. The ways that several visits share are constants, and
 * the mini-games share one builder. Names in the scripts must match the objects on the screen at
 * that moment, so renaming a button or moving it under another parent can break a visit here.
 */
#include "tour.h"

namespace nuvi::bench {
namespace {

// Each way ends with a wait for the switch to settle. The same text can be a setup, which is not
// counted, or an enter, which is: the kitchen's visit measures this way, while Cooking only passes
// through it.
constexpr auto kToKitchen = "tap KitchenButton\nwait 1";
constexpr auto kToBathroom = "tap BathroomButton\nwait 1";
// These constants are C strings without a closing line break. A longer way therefore needs a
// std::string to join with, and its next part begins with '\n': this one plus "\ntap MakeUp\nwait
// 1.5" gives four lines, two taps, each with its own wait.
constexpr auto kToBedroom = "tap BedroomButton\nwait 1";
constexpr auto kToPlayground = "tap PlaygroundDoor\nwait 1.5";
// Ends at the grid from which MiniGame taps its scene, so it is the setup of every mini-game.
constexpr auto kToMiniGames = "tap MiniGames\nwait 1.5";
// Pauses the round first, as the way home is tapped after the pause. The long wait at the end
// gives the house time to come back, since a mini-game's leave tells how soon it stands.
constexpr auto kMiniGameHome = "tap InRound/Pause\nwait 0.6\ntap Home\nwait 4";

// The scene's name serves twice, as the name of the visit and as the button under Grid, so the two
// must be the same. The quotes keep a name with a space in one piece: "Vorero Diva" becomes tap
// "Grid/Vorero Diva". The caller's lines follow a tap on Play and a second's wait, and must not
// begin with a line break, as one is already there.
Visit MiniGame(const std::string& scene, const std::string& play) {
    return {.name = scene,
            .kind = Kind::MiniGame,
            .setup = kToMiniGames,
            .enter = "tap \"Grid/" + scene + "\"\nwait 1",
            .play = "tap Beat/Play\nwait 1\n" + play,
            .leave = kMiniGameHome};
}

}  // namespace

// Fields must be given in the order in which Visit declares them, and those left out stay empty or
// false. The living room is entered from the kitchen, since a launch already stands in it and
// there would be no switch to measure. Birthday's enter only waits: its setup, with the saved
// values of its stage, has to bring the scene on. DrawPage is reached through the scene that Map
// measures, so its leave taps Back twice, where Map's needs one.
std::vector<Visit> AllVisits() {
    return {
        {.name = "living room",
         .kind = Kind::Room,
         .setup = kToKitchen,
         .enter = "tap LivingButton\nwait 1",
         .play = "down StomachCollider\nwait 1\nup\nwait 3"},
        {.name = "kitchen",
         .kind = Kind::Room,
         .enter = kToKitchen,
         .play = "tap Supermarket\nwait 1.2\ntap AisleLeft\nwait 0.6\ntap Sign\nwait 0.5\ntap ToAisle6\nwait 0.6\n"
                 "tap AisleLeft\nwait 0.6\ntap Food0\nwait 1"},
        {.name = "bathroom", .kind = Kind::Room, .enter = kToBathroom, .play = "wait 4"},
        {.name = "bedroom", .kind = Kind::Room, .enter = kToBedroom, .play = "wait 4"},
        {.name = "wardrobe",
         .kind = Kind::Room,
         .setup = kToBedroom,
         .enter = "tap BedroomView/Wardrobe\nwait 1.5",
         .play = "tap ClothesClass\nwait 0.5\ntap NextItem\nwait 1\ntap HatsClass\ntap NextItem\nwait 2",
         .leave = "tap DressingArrange/Back\nwait 1\ntap StageCanvas/Back\nwait 1"},
        {.name = "show stage",
         .kind = Kind::Room,
         .setup = kToBedroom + std::string("\ntap BedroomView/Wardrobe\nwait 1.5"),
         .enter = "tap DressingArrange/Back\nwait 1",
         .play = "wait 4",
         .leave = "tap StageCanvas/Back\nwait 1"},

        {.name = "Bathroom",
         .kind = Kind::Side,
         .stage = "set save ValueWc 10.0",
         .setup = kToBathroom,
         .enter = "tap Bath\nwait 1.5",
         .play = "down Soap\nmove 0.4,0.36 0.4\nmove 0.66,0.4 0.4\nmove 0.72,0.6 0.4\nmove 0.3,0.63 0.5\nup\nwait 2"},
        {.name = "Teeths",
         .kind = Kind::Side,
         .stage = "set save IsDirtyTeeths 1",
         .setup = kToBathroom,
         .enter = "tap Sink\nwait 1.5",
         .play = "down Vacuum\nmove 0.38,0.28 0.8\nmove 0.65,0.28 1\nup\nwait 2"},
        {.name = "Cooking",
         .kind = Kind::Side,
         .setup = kToKitchen,
         .enter = "tap Cooking\nwait 1.5",
         .play = "tap Recipe1\nwait 1\ndrag FirstIngredient 0.5,0.4 0.5\nwait 1\ndrag SecondIngredient 0.5,0.4 "
                 "0.5\nwait 2"},
        {.name = "PlayGround", .kind = Kind::Side, .enter = kToPlayground, .play = "tap SwingToy\ntap BallToy\nwait 3"},
        {.name = "Garden",
         .kind = Kind::Side,
         .setup = kToPlayground,
         .enter = "tap GardenDoor\nwait 1.5",
         .play = "tap Seed1\nwait 0.6\ndrag SeedBag 0.5,0.5 0.5\nwait 3"},
        {.name = "MusicRoom",
         .kind = Kind::Side,
         .setup = kToPlayground,
         .enter = "tap MusicRoomDoor\nwait 1",
         .play = "tap Track1\ntap Pad3\ntap Dance\nwait 3"},
        {.name = "CatchRoom",
         .kind = Kind::Side,
         .setup = kToPlayground,
         .enter = "tap CatchRoomDoor\nwait 1",
         .play = "tap BuyToken\nwait 1\ndrag Lever 0.1,0.38 0.5\ntap DropButton\nwait 2"},
        {.name = "MakeUp",
         .kind = Kind::Side,
         .setup = kToBedroom,
         .enter = "tap MakeUp\nwait 1.5",
         .play = "drag 0.1,0.46 0.9,0.46 1\ntap Tab1\ntap Class1/Colour12\ndrag 0.2,0.6 0.8,0.6 1\nwait 1"},
        {.name = "Nails",
         .kind = Kind::Side,
         .setup = kToBedroom + std::string("\ntap MakeUp\nwait 1.5"),
         .enter = "tap OpenNails\nwait 1.5",
         .play = "tap LeftPaw\nwait 1\ntap BothPaws\nwait 2"},
        {.name = "MakeUppp",
         .kind = Kind::Side,
         .setup = kToBedroom,
         .enter = "tap OldMakeUp\nwait 1.5",
         .play = "tap CaseButton3\nwait 1\ntap Case3/Tool1\nwait 2"},
        {.name = "PetSelect",
         .kind = Kind::Side,
         .stage = "set save ValueKitchen 90.0",
         .enter = "tap PetPlatform\nwait 2",
         .play = "tap PreviousPet\nwait 2.2\ntap PreviousPet\nwait 1"},
        {.name = "Promo",
         .kind = Kind::Side,
         .stage = "set pref Coins 100",
         .enter = "tap ButtonPromo\nwait 2",
         .play = "tap FoodCard/Buy\nwait 3"},
        {.name = "Stickers",
         .kind = Kind::Side,
         .stage = "set pref IsTutorialSticker 1\nset pref 2SlotCard0 2",
         .enter = "tap Album\nwait 2",
         .play = "drag 0.5,0.13 0.33,0.65 0.6\nwait 2"},
        {.name = "MapLevel",
         .kind = Kind::Side,
         .enter = "tap LevelBtn\nwait 2",
         .play = "wait 3",
         .leave = "tap LevelMap/Back\nwait 0.5"},
        {.name = "Birthday",
         .kind = Kind::Side,
         .stage = "set save Level 4\nset save LevelPrec 90.0\nset save ValueLiving 90.0\nset save ValueKitchen "
                  "60.0\nset save ValueWc 60.0",
         .setup = "down StomachCollider\nwait 1.6\nup\nwait 2.8",
         .enter = "wait 3",
         .play = "tap PinataR\nwait 0.5\ntap PinataR\nwait 2"},

        MiniGame("Zodado Rodi", "tap 0.5,0.5\nwait 1\ntap 0.5,0.5\nwait 3"),
        MiniGame("Vezozad Arud", "tap 0.8,0.5\nwait 0.8\ntap 0.2,0.5\nwait 3"),
        MiniGame("Vorero Diva", "drag 0.5,0.3 0.6,0.3 0.3\nwait 1\ndrag 0.6,0.3 0.4,0.3 0.3\nwait 3"),
        MiniGame("ZurazaZozir", "wait 1\ntap Rainbow\nwait 3"),
        MiniGame("Rudur Ivivad", "drag 0.5,0.6 0.5,0.25 0.3\nwait 1\ndrag 0.5,0.6 0.55,0.25 0.3\nwait 0.5"),
        MiniGame("Ruzi di ruz Ude", "wait 2.6\ntap 0.5,0.5\nwait 1.4\ntap 0.5,0.5\nwait 1.4\ntap 0.5,0.5\nwait 1.1"),
        MiniGame("Vidiza Vevud", "down 0.5,0.5\nwait 1.5\nup\nwait 1.3"),
        MiniGame("RiduVezoro", "down 0.5,0.5\nwait 1.3\nup\nwait 3"),

        {.name = "Map",
         .kind = Kind::Colouring,
         .enter = "tap WallPainting\nwait 4",
         .play = "tap Next\nwait 1\ntap Next\nwait 1\ntap Previous\nwait 1",
         .leave = "tap Back\nwait 2"},
        {.name = "DrawPage",
         .kind = Kind::Colouring,
         .setup = "tap WallPainting\nwait 4",
         .enter = "tap Select\nwait 6",
         .play =
             "tap Understood\ndrag 0.3,0.68 0.7,0.68 0.5\ntap Pencil4\ndrag 0.1,0.4 0.9,0.42 0.6\ntap BtnColorFill\n"
             "wait 0.9\ntap Bucket4\ntap 0.4,0.66\nwait 1",
         .leave = "tap Back\nwait 5\ntap Back\nwait 2"},
    };
}

}  // namespace nuvi::bench
