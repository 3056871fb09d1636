/*
 * Keeps what is owned and chosen in each room as numbers in the save file. The keys are built from
 * room number, class name and item position, so renaming a class or reordering its items changes
 * what the saved values refer to. Operations on a class index find the class through ClassOf,
 * which needs a loaded house; pricing and the copy from the old keys work on the asset alone.
 */
#include "house/items/catalogue.h"

#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "services/saved.h"

namespace nuvi {

std::string key::Selection(RoomId room, std::string_view className) {
    return fmt::format("Room{}Class{}", IndexOf(room), className);
}

// Room index 2, a class named Hat and item 3 give "Room2ClassHatAsset3", which begins with the
// selection key of the class.
std::string key::Ownership(RoomId room, std::string_view className, int item) {
    return fmt::format("{}Asset{}", Selection(room, className), item);
}

// The same three parts with nothing between them: "2Hat3".
std::string key::OldOwnership(RoomId room, std::string_view className, int item) {
    return fmt::format("{}{}{}", IndexOf(room), className, item);
}

void Item::Describe(Schema<Item>& schema) {
    NUVI_FIELDS(schema, NameOfAsset, AssetPrefab, AssetPrefabAddressable, Clothes, SpriteOfItem, Price, IsDiamond, IsWW,
                Hue);
}

void ClassOfRoom::SetRangePrice() {
    constexpr int kStep = 50;
    for (Item& item : Items) {
        const bool free = &item == &Items.front();
        // Divides the draw by 50, rounds it and multiplies back: 137 becomes 2.74, then 3, then
        // 150. Under the default rounding mode an exact half goes to the even step, so 125 gives
        // 100.
        item.Price =
            free ? 0 : static_cast<int>(std::nearbyint(Random::Range(RangePrice.x, RangePrice.y) / kStep)) * kStep;
    }
}

void ChangeItemsScriptable::SetIt() {
    for (ClassOfRoom& itemClass : Classes) itemClass.SetRangePrice();
}

bool ChangeItemsScriptable::ReloadFromOldProject(RoomId room) const {
    bool found = false;
    for (const ClassOfRoom& itemClass : Classes) {
        for (int item = 0; item < std::ssize(itemClass.Items); ++item) {
            // Only a stored 1 counts as owned.
            if (Prefs().GetInt(key::OldOwnership(room, itemClass.NameOfClass, item)) != 1) continue;
            Saves().SetInt(key::Ownership(room, itemClass.NameOfClass, item), 1);
            log::Debug("--------- {}Asset{}", itemClass.NameOfClass, item);
            found = true;
        }
    }
    return found;
}

bool ChangeItemsScriptable::WearsSpecial() { return Saves().GetInt(key::kIsSpecial) != 0; }

ClassOfRoom& ChangeItemsScriptable::ClassOf(RoomId room, int what) {
    const auto& catalogue = house::Rooms().At(room).Assets;
    if (!catalogue) throw std::logic_error("the room has no catalogue");
    return catalogue->Classes.at(what);
}

int ChangeItemsScriptable::WhatsFree(RoomId room, int what) {
    // A class that has item 0 alone gives -1, and CanBuy is then false.
    for (int item = 1; item < std::ssize(ClassOf(room, what).Items); ++item) {
        if (!IsBuyed(room, what, item)) return item;
    }
    return -1;
}

bool ChangeItemsScriptable::IsBuyed(RoomId room, int what, int Which) {
    return StoredFlag(Saves(), key::Ownership(room, ClassOf(room, what).NameOfClass, Which));
}

int ChangeItemsScriptable::WhatsSelected(RoomId room, int what) {
    const ClassOfRoom& itemClass = ClassOf(room, what);
    return StoredIndex(Saves(), key::Selection(room, itemClass.NameOfClass), itemClass.Items.size());
}

int ChangeItemsScriptable::WhatsSelected(RoomId room, std::string_view nameofclass) {
    // An unknown name does not loop forever: `what` runs past the last class and the at() in
    // ClassOf throws.
    int what = 0;
    while (ClassOf(room, what).NameOfClass != nameofclass) ++what;
    return WhatsSelected(room, what);
}

void ChangeItemsScriptable::BuyIt(RoomId room, int what, int Which) {
    Saves().SetInt(key::Ownership(room, ClassOf(room, what).NameOfClass, Which), 1);
}

// Tests neither ownership nor range; WhatsSelected answers 0 when the stored number is no item.
void ChangeItemsScriptable::Select(RoomId room, int what, int Which) {
    Saves().SetInt(key::Selection(room, ClassOf(room, what).NameOfClass), Which);
}

}  // namespace nuvi
