#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "services/places.h"

namespace nuvi {

namespace key {
/// In the save file: the chosen item of a class, and whether an item is owned.
std::string Selection(RoomId room, std::string_view className);
std::string Ownership(RoomId room, std::string_view className, int item);
/// Where an earlier version kept ownership, in the preference store.
std::string OldOwnership(RoomId room, std::string_view className, int item);
/// 1 while a special outfit is the chosen one.
inline constexpr auto kIsSpecial = "IsSpecial";
/// In the preference store: a promo outfit is bought; so many are that the promo room needs no arrows; all are.
inline std::string PromoSlot(int slot) { return "WhichPromoIsBuyed" + std::to_string(slot); }
inline constexpr auto kPromoArrowOff = "PromoArrowOff";
inline constexpr auto kAllPromosBought = "IsBuyedAllCasesFromPromo";
}  // namespace key

/// One wardrobe texture of an item. Its class decides the slot; `What` is only a label.
struct Ward {
    OnDemand<Sprite> TextureReference;
    std::string What;

    static void Describe(Schema<Ward>& schema) { NUVI_FIELDS(schema, TextureReference, What); }
};

struct Item {
    /// What stands in a room: one template for all create points of the class, or one for each.
    std::vector<Template> AssetPrefab;
    /// The same for what Nuvi wears.
    std::vector<OnDemand<Template>> AssetPrefabAddressable;
    std::vector<Ward> Clothes;
    std::string NameOfAsset;
    Asset<Sprite> SpriteOfItem;
    int Price = 0;
    bool IsDiamond = false;
    /// May also be had for a video.
    bool IsWW = false;
    /// For eyes, the first is the hue that the slider changes.
    std::vector<float> Hue;

    static void Describe(Schema<Item>& schema);
};

/// One slot of a room or of an outfit. Item 0 is the free starting choice.
struct ClassOfRoom {
    /// Part of the save keys.
    std::string NameOfClass;
    std::vector<Item> Items;
    Vec2 RangePrice{0};

    static void Describe(Schema<ClassOfRoom>& schema) { NUVI_FIELDS(schema, NameOfClass, Items, RangePrice); }
    /// A designer's aid: draws each price from `RangePrice`, in steps of 50.
    void SetRangePrice();
};

/// A data asset: the catalogue of one room. The static operations look it up in the house; `what` is a class index.
struct ChangeItemsScriptable {
    std::vector<ClassOfRoom> Classes;

    static void Describe(Schema<ChangeItemsScriptable>& schema) { NUVI_FIELDS(schema, Classes); }
    void SetIt();
    /// Marks as owned what is so under `key::OldOwnership`, and tells whether anything was.
    bool ReloadFromOldProject(RoomId room) const;

    static ClassOfRoom& ClassOf(RoomId room, int what);
    /// The lowest item from 1 up that is not owned, or -1.
    static int WhatsFree(RoomId room, int what);
    static bool CanBuy(RoomId room, int what) { return WhatsFree(room, what) != -1; }
    static bool IsBuyed(RoomId room, int what, int Which);
    /// 0 when the stored choice is no item of the class.
    static int WhatsSelected(RoomId room, int what);
    static int WhatsSelected(RoomId room, std::string_view nameofclass);
    static Item& Chosen(RoomId room, int what) { return ClassOf(room, what).Items.at(WhatsSelected(room, what)); }
    static int WhatPrice(RoomId room, int what, int asset) { return ClassOf(room, what).Items.at(asset).Price; }
    static Asset<Sprite> WhatSprite(RoomId room, int what, int asset) {
        return ClassOf(room, what).Items.at(asset).SpriteOfItem;
    }
    static bool WearsSpecial();
    /// Marks it owned; nothing is paid and nothing chosen.
    static void BuyIt(RoomId room, int what, int Which);
    static void Select(RoomId room, int what, int Which);
};

}  // namespace nuvi
