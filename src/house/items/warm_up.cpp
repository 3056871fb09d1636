/*
 * Prepares the chosen items and loads sprites held by on-demand references. LoadDefaultAsync makes
 * the chosen furniture for a moment, then loads the worn textures one after another into `outfit_`
 * and puts the fur on its materials. Separately, LoadSpriteFromAddressable loads one sprite and
 * gives it to a renderer and a mask.
 */
#include "house/items/warm_up.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "services/enum_control.h"

namespace nuvi {
namespace {

// The index is looked up in the house's own catalogue but the item is taken from the class passed
// in, so both must list the same items; at() throws if the index is too high.
const Item& ChosenIn(RoomId room, const ClassOfRoom& itemClass) {
    return itemClass.Items.at(ChangeItemsScriptable::WhatsSelected(room, itemClass.NameOfClass));
}

}  // namespace

void AddressableResourcesLoad::Describe(Schema<AddressableResourcesLoad>& schema) {
    NUVI_FIELDS(schema, ListOfRooms, Ward, Mats);
}

void AddressableResourcesLoad::MakeFurniture() {
    // The position in ListOfRooms is taken as the room number, so the list must follow the order
    // of RoomId.
    for (int room = 0; room < std::ssize(ListOfRooms); ++room) {
        for (const ClassOfRoom& itemClass : ListOfRooms[room]->Classes) {
            for (const Template& piece : ChosenIn(static_cast<RoomId>(room), itemClass).AssetPrefab) {
                // Made as a child of this object, which is how the clean-up below finds it.
                if (piece) piece.Make(Owner());
            }
        }
    }
    After(Seconds(0.1f), [this] {
        // Destroys every child of the owner, not just the pieces made above, so nothing lasting
        // may be placed under it.
        for (const Ref<Object>& piece : Owner().Children()) piece->Destroy();
    });
}

Sequence AddressableResourcesLoad::LoadDefaultAsync() {
    MakeFurniture();
    for (int Class = 0; Class < std::ssize(Ward->Classes); ++Class) {
        const Item& worn = ChosenIn(RoomId::Wardrobe, Ward->Classes[Class]);
        for (size_t i = 0; i < worn.Clothes.size(); ++i) {
            if (!worn.Clothes[i].TextureReference) continue;
            const Asset<Sprite> texture = co_await LoadTextureAsync(worn.Clothes[i].TextureReference);
            // The failure is already logged; the other textures still load.
            if (!texture) continue;
            outfit_.push_back(texture);
            // Fur texture i goes to material i. With three textures and two materials, the third
            // is only kept in `outfit_`.
            if (Class == wardrobe::kFur && i < Mats.size()) Mats[i]->SetTexture(CharacterControll::kFurSlot, texture);
        }
    }
}

Task<Asset<Sprite>> AddressableResourcesLoad::LoadTextureAsync(OnDemand<Sprite> reference) {
    const Asset<Sprite> texture = co_await reference.Load();
    if (!texture) log::Error("Failed to load texture with key: {}", reference.Name());
    co_return texture;
}

void LoadSpriteFromAddressable::Describe(Schema<LoadSpriteFromAddressable>& schema) {
    NUVI_FIELDS(schema, spriteReference, spriteRenderer, spriteMask);
}

void LoadSpriteFromAddressable::OnStart() {
    // In the scene, since the load must also finish when the object is hidden meanwhile.
    if (spriteRenderer && spriteReference) StartInScene(LoadSprite());
}

Sequence LoadSpriteFromAddressable::LoadSprite() {
    const Asset<Sprite> sprite = co_await spriteReference.Load();
    OnSpriteLoaded(sprite);
}

void LoadSpriteFromAddressable::OnSpriteLoaded(const Asset<Sprite>& sprite) {
    if (!sprite) return log::Error("Failed to load sprite from AssetReference {}", Owner().name);
    // Tested again although OnStart did so, since the renderer may have gone while the sprite was
    // loading.
    if (spriteRenderer) spriteRenderer->sprite = sprite;
    if (spriteMask) spriteMask->sprite = sprite;
    // The state counts as it is when the load ends, not when it began.
    if (EnumControl::CurrectState == EnumControl::What::Arrang) house::Rooms().loadedSprites.push_back(sprite);
}

}  // namespace nuvi
