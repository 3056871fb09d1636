#pragma once

#include "house/items/catalogue.h"

namespace nuvi {

class Material;
class SpriteMask;
class SpriteRenderer;

/// Loads the chosen furniture and outfit when the house starts, so that no room stutters on its first visit.
/// Its object must be out of sight.
class AddressableResourcesLoad : public Component {
public:
    static void Describe(Schema<AddressableResourcesLoad>& schema);

    /// By room.
    std::vector<Asset<ChangeItemsScriptable>> ListOfRooms;
    Asset<ChangeItemsScriptable> Ward;
    /// Each receives the fur texture of the same position.
    std::vector<Asset<Material>> Mats;

    void LoadDefault() { Start(LoadDefaultAsync()); }
    /// Empty, with a line in the log, when it fails.
    static Task<Asset<Sprite>> LoadTextureAsync(OnDemand<Sprite> reference);

    void OnStart() override { LoadDefault(); }

private:
    Sequence LoadDefaultAsync();
    void MakeFurniture();

    std::vector<Asset<Sprite>> outfit_;
};

/// Loads a large picture only when its object is first shown.
class LoadSpriteFromAddressable : public Component {
public:
    static void Describe(Schema<LoadSpriteFromAddressable>& schema);

    OnDemand<Sprite> spriteReference;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteMask> spriteMask;

    void OnStart() override;

private:
    Sequence LoadSprite();
    void OnSpriteLoaded(const Asset<Sprite>& sprite);
};

}  // namespace nuvi
