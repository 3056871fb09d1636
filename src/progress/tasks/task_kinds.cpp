/*
 * Defines what each kind of task gives and when it is offered. The table kKinds maps a kind to its
 * reward, its offer test and, for catalogue items, the class whose next item is the prize. The
 * methods of Task look themselves up there by WhatCollect: CheckState and HasSomethingToGive
 * decide on the offer, RewardPicture shows the prize, and Check counts progress and pays. Rewards
 * go to the catalogue, the food store, the drawing locks or the prize wheel.
 */
#include "house/activity_link.h"
#include "house/items/catalogue.h"
#include "house/items/food_scriptable.h"
#include "progress/tasks/task_currect.h"
#include "progress/wheels/spinner_control.h"
#include "services/saved.h"

namespace nuvi {
namespace {

using Catalogue = ChangeItemsScriptable;
using enum RoomId;

// Room and class are template arguments so that each pair yields a plain function, which fits the
// captureless pointer in Kind.
template <RoomId room, int what>
bool CanBuy() {
    return Catalogue::CanBuy(room, what);
}

void GiveItem(RoomId room, int what) {
    // WhatsFree gives -1 when the class has nothing left; the reward then does nothing.
    if (const int which = Catalogue::WhatsFree(room, what); which != -1) Catalogue::BuyIt(room, what, which);
}

// Goes through the live prize wheel, so SpinnerControl::instance must exist when a food reward is
// paid.
void GiveFood(int id) { SpinnerControl::instance->CollectFood(id); }

void GiveFoods(int count) {
    // Each unit is drawn separately, so one reward can mix foods and repeat them.
    for (int i = 0; i < count; ++i) GiveFood(food::RandomGift());
}

/// The key of the first locked picture in the last level that has one.
std::optional<std::string> LockedDrawing() {
    for (int level = 6; level >= 0; --level) {
        for (int picture = 0; picture < 6; ++picture) {
            const std::string key = fmt::format("{}Locked_DrawPainting{}", level, picture);
            // A key never written reads as 1, which means locked. If level 6 is all unlocked and
            // level 5 lacks only picture 1, the result is "5Locked_DrawPainting1".
            if (Prefs().GetInt(key, 1) == 1) return key;
        }
    }
    return {};
}

bool DrawingIsLocked() { return LockedDrawing().has_value(); }

void GiveDrawing() {
    if (const auto key = LockedDrawing()) Prefs().SetInt(*key, 0);
}

bool IsNotDressedUp() {
    const auto wears = [](const char* what) { return Saves().GetInt(key::Selection(Wardrobe, what)) > 0; };
    // Dressed up means clothes together with glasses or a hat, or a special outfit alone. Clothes
    // without either still count as not dressed up, so the task is offered.
    return !(wears("Clothes") && (wears("Glasses") || wears("Hats"))) && !wears("Special");
}

/// A class of a room, whose next item a task gives.
struct Item {
    RoomId room;
    int what;
};

struct Kind {
    void (*reward)();
    /// None for a kind that is always offered.
    bool (*offered)() = nullptr;
    // Used for the row's picture only; the reward function chooses its item by itself.
    std::optional<Item> item = {};
    /// Offered by how she is now, and not by what is left to give, which only the start of the day's list judges.
    bool offeredByHerLook = false;
};

// Derives the offer test and the picture from one pair. The reward passed in must give from that
// same pair, or the row would show one thing and pay another.
template <RoomId room, int what>
Kind ItemKind(void (*reward)()) {
    return {reward, CanBuy<room, what>, Item{room, what}};
}

// Keys must be in lower case, because OnBuilt lowers WhatCollect before any lookup.
const std::map<std::string_view, Kind> kKinds{
    {"catch", ItemKind<Wardrobe, wardrobe::kEyes>(TaskCurrect::CollectCather)},
    {"makeup",
     {[] { ActivityLink::Get().GiveMakeUpColour(); }, [] { return ActivityLink::Get().HasMakeUpColourToGive(); }}},
    {"dancing", {TaskCurrect::CollectDancing}},
    {"wardrobeall", {[] { SpinnerControl::instance->SpinnerED(true); }, IsNotDressedUp, {}, true}},
    {"spiral", {TaskCurrect::CollectSpiral}},
    {"spiral2", ItemKind<Wardrobe, wardrobe::kFur>(TaskCurrect::CollectSpiral2)},
    {"ring", ItemKind<Bedroom, 4>(TaskCurrect::CollectRing)},
    {"ring2", ItemKind<Living, 2>(TaskCurrect::CollectRing2)},
    {"desertsurf", {TaskCurrect::CollectDesert}},
    {"desertsurf2", {TaskCurrect::CollectDesert2}},
    {"desserchef", ItemKind<Bathroom, 4>(TaskCurrect::CollectDesertCheaf)},
    {"desserchef2", ItemKind<Kitchen, 2>(TaskCurrect::CollectDesertCheaf2)},
    {"spaceranger", ItemKind<Living, 0>(TaskCurrect::CollectSpaceRanger)},
    {"spaceranger2", {TaskCurrect::CollectSpaceRanger2, DrawingIsLocked}},
    {"jumptop", ItemKind<Kitchen, 1>(TaskCurrect::CollectJumpTop)},
    {"jumptop2", {TaskCurrect::CollectJumpTop2, DrawingIsLocked}},
    {"flyingfruit", {TaskCurrect::CollectFlyingFruit}},
    {"flyingfruit2", ItemKind<Bathroom, 0>(TaskCurrect::CollectFlyingFruit2)},
    {"riduvezoro", {TaskCurrect::CollectRiduVezoro, DrawingIsLocked}},
    {"riduvezoro2", ItemKind<Wardrobe, wardrobe::kClothes>(TaskCurrect::CollectRiduVezoro2)},
};

}  // namespace

void TaskCurrect::CollectCather() { GiveItem(Wardrobe, wardrobe::kEyes); }
void TaskCurrect::CollectDancing() { GiveFood(food::kJoyPotion); }
// Eleven random foods, where the potion rewards give one fixed food.
void TaskCurrect::CollectSpiral() { GiveFoods(11); }
void TaskCurrect::CollectSpiral2() { GiveItem(Wardrobe, wardrobe::kFur); }
void TaskCurrect::CollectRing() { GiveItem(Bedroom, 4); }
void TaskCurrect::CollectRing2() { GiveItem(Living, 2); }
void TaskCurrect::CollectDesert() { GiveFood(food::kFoodPotion); }
void TaskCurrect::CollectDesert2() { GiveFood(food::kWonderPotion); }
void TaskCurrect::CollectDesertCheaf() { GiveItem(Bathroom, 4); }
void TaskCurrect::CollectDesertCheaf2() { GiveItem(Kitchen, 2); }
void TaskCurrect::CollectSpaceRanger() { GiveItem(Living, 0); }
void TaskCurrect::CollectSpaceRanger2() { GiveDrawing(); }
void TaskCurrect::CollectJumpTop() { GiveItem(Kitchen, 1); }
void TaskCurrect::CollectJumpTop2() { GiveDrawing(); }
void TaskCurrect::CollectFlyingFruit() { GiveFoods(21); }
void TaskCurrect::CollectFlyingFruit2() { GiveItem(Bathroom, 0); }
void TaskCurrect::CollectRiduVezoro() { GiveDrawing(); }
void TaskCurrect::CollectRiduVezoro2() { GiveItem(Wardrobe, wardrobe::kClothes); }

bool TaskCurrect::Task::Check(int add, int order) {
    const auto kind = kKinds.find(WhatCollect);
    // A finished task takes no more reports, which keeps its reward from being paid twice.
    if (IsCollected || !CanUse || kind == kKinds.end()) return false;
    HowMuchHave = SaturatingSum(HowMuchHave, add);
    // Saved before the reward is paid, so a list built later finds the task done. With a threshold
    // of 3, a saved 2 and a report of 1 store 3, pay and return true.
    Saves().SetInt(ProgressKey(order), HowMuchHave);
    IsCollected = HowMuchHave >= Values.front();
    if (IsCollected) kind->second.reward();
    return IsCollected;
}

void TaskCurrect::Task::CheckState() {
    const auto kind = kKinds.find(WhatCollect);
    // Without an offer test the task is always offered.
    CanUse = kind == kKinds.end() || !kind->second.offered || kind->second.offered();
}

bool TaskCurrect::Task::HasSomethingToGive() const {
    const auto kind = kKinds.find(WhatCollect);
    // Differs from CheckState for a task offered by her look: dressing up after the list was built
    // must not take its row away.
    return kind == kKinds.end() || !kind->second.offered || kind->second.offeredByHerLook || kind->second.offered();
}

Asset<Sprite> TaskCurrect::Task::RewardPicture() const {
    const auto kind = kKinds.find(WhatCollect);
    if (IsCollected || kind == kKinds.end() || !kind->second.item) return ImageToSet[1];
    const auto [room, what] = *kind->second.item;
    // The same lookup that GiveItem makes when it pays, so the picture matches the item that would
    // be given now.
    const int which = Catalogue::WhatsFree(room, what);
    // With the class used up, the row falls back to the task's fixed picture.
    return which == -1 ? ImageToSet[1] : Catalogue::WhatSprite(room, what, which);
}

}  // namespace nuvi
