/*
 * Loads assets on demand and, in arrange mode, keeps a hold on them in per-kind lists until those
 * are cleared together.
 */
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "services/enum_control.h"

namespace nuvi {
namespace {

template <class T>
Task<Asset<T>> LoadAndHold(OnDemand<T> reference, const char* kind, std::vector<Asset<T>>* held) {
    const Asset<T> asset = co_await reference.Load();
    if (!asset) {
        log::Error("Failed to load {} with key: {}", kind, reference.Name());
    } else if (EnumControl::CurrectState == EnumControl::What::Arrang) {
        held->push_back(asset);
    }
    co_return asset;
}

template <class T>
void Release(std::vector<Asset<T>>& held, const char* kind) {
    log::Debug("Unused {} unloaded.{}", kind, held.size());
    held.clear();
}

}  // namespace

Task<Asset<Template>> RoomManager::LoadPrefabAsync(OnDemand<Template> reference) {
    return LoadAndHold(std::move(reference), "prefab", &loadedPrefabs);
}

Task<Asset<Sprite>> RoomManager::LoadTextureAsync(OnDemand<Sprite> reference) {
    return LoadAndHold(std::move(reference), "texture", &loadedTexs);
}

// The lists let go first, so that the delayed sweep finds their assets no longer held.
void RoomManager::UnloadAllUnused() {
    UnloadPrefabs();
    UnloadTex();
    UnloadSprites();
    UnloadUnusedAssets();
}

void RoomManager::UnloadPrefabs() { Release(loadedPrefabs, "prefabs"); }

void RoomManager::UnloadTex() { Release(loadedTexs, "Textures"); }

void RoomManager::UnloadSprites() { Release(loadedSprites, "Sprites"); }

void RoomManager::UnloadUnusedAssets() {
    // Not at once: the previews are on her until the chosen outfit has loaded in their place.
    After(RealSeconds(0.25f), [] {
        Assets::UnloadUnused();
        log::Debug("Unused assets unloaded.");
    });
}

}  // namespace nuvi
