/*
 * Builds what the rooms and the character show, from the saved choices or from a preview, which
 * `IsFromCode` marks. House pieces are made at once, and `placed_` remembers the template at each
 * point so that an unchanged one is left standing. Wardrobe textures and pieces load over time, so
 * `latestChange_` numbers the changes per slot or point, and a load that has been overtaken is
 * dropped.
 */
#include "house/character/character_controll.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "services/prefs_save.h"

namespace nuvi {
namespace {

using Catalogue = ChangeItemsScriptable;

/// A single entry serves every create point; a missing one is empty.
template <class T>
const T& EntryFor(const std::vector<T>& entries, size_t point) {
    static const T kNone;
    if (entries.size() == 1) return entries.front();
    return point < entries.size() ? entries[point] : kNone;
}

/// Takes the old pieces out of the tree at once, so that the new one is the point's first child.
void Clear(Ref<Object> point) {
    // Works on a copy, because taking a child out of the tree changes the list being walked.
    for (const Ref<Object>& old : std::vector(point->Children())) {
        old->SetActive(false);
        old->SetParent({});
        old->Destroy();
    }
}

}  // namespace

void RoomManager::RefreshAll() {
    if (!Current().Assets) return;
    for (int Class = 0; Class < std::ssize(Current().Assets->Classes); ++Class) {
        CreateAsset(Class, Catalogue::WhatsSelected(PrefsSave::LastRoom, Class), false);
    }
}

void RoomManager::RefreshWard() {
    // Names the wardrobe instead of the current room, so she can be dressed while another room is
    // open.
    for (int Class = 0; Class < std::ssize(At(RoomId::Wardrobe).Assets->Classes); ++Class) {
        CreateWardAsync(Class, Catalogue::WhatsSelected(RoomId::Wardrobe, Class), false);
    }
}

void RoomManager::CreateAsset(int Class, int Asset, bool IsFromCode) {
    if (PrefsSave::LastRoom == RoomId::Wardrobe) return CreateWardAsync(Class, Asset, IsFromCode);
    const ClassOfRoom& itemClass = Catalogue::ClassOf(PrefsSave::LastRoom, Class);
    const std::vector<Ref<Object>>& points = Current().CreatePoint.at(Class).CreatePoint;
    for (size_t k = 0; k < points.size(); ++k) {
        const Template& piece = EntryFor(itemClass.Items.at(Asset).AssetPrefab, k);
        // Compares addresses, not contents, and notes the new template in the same step. Without
        // it each refresh would rebuild the whole room.
        if (std::exchange(placed_[points[k].Pointer()], &piece) == &piece) continue;
        Clear(points[k]);
        if (piece) {
            piece.MakeAt(points[k]->Position(), points[k]);
            if (IsFromCode) Template{"house/furnishing/poof"}.MakeAt(points[k]->Position());
        } else {
            log::Debug("Problem {}", itemClass.NameOfClass);
        }
    }
}

void RoomManager::CreateWardAsync(int Class, int Asset, bool IsFromCode) {
    using namespace wardrobe;
    const Item& item = Catalogue::ClassOf(RoomId::Wardrobe, Class).Items.at(Asset);
    const auto putOn = [&](const char* slot) { StartInScene(PutOnTextures(slot, item.Clothes)); };
    switch (Class) {
        case kClothes:
            // Clothes and special outfits share one slot, so saved clothes must not cover a worn
            // outfit; a preview may.
            if (IsFromCode || !Catalogue::WearsSpecial()) putOn(CharacterControll::kWardrobeSlot);
            break;
        case kSpecial:
            // Only the points are emptied; the shared slot is left to the clothes.
            if (!IsFromCode && !Catalogue::WearsSpecial()) return PutOnPieces(Class, {});
            if (!isCloth) PutOnPieces(kCrown, {});
            putOn(CharacterControll::kWardrobeSlot);
            PutOnPieces(Class, item);
            break;
        case kEyes: putOn(CharacterControll::kEyesSlot); break;
        case kFur: putOn(CharacterControll::kFurSlot); break;
        case kGlasses:
        case kHats:
        case kCrown: PutOnPieces(Class, item); break;
    }
}

// Takes copies, as the caller's values need not outlive the wait. If change 5 finishes loading
// after change 6 has begun, it finds 6 in `latestChange_` and puts nothing on.
Sequence RoomManager::PutOnTextures(std::string slot, std::vector<Ward> textures) {
    const int change = ++latestChange_[slot];
    std::array<Asset<Sprite>, 2> pictures;
    for (size_t i = 0; i < std::min(textures.size(), pictures.size()); ++i) {
        pictures[i] = co_await LoadTextureAsync(textures[i].TextureReference);
    }
    if (latestChange_[slot] == change) Main->SetTex(slot, pictures[0], pictures[1]);
}

// An empty item has no entries, so each point gets an empty piece and is cleared.
void RoomManager::PutOnPieces(int Class, const Item& item) {
    const std::vector<Ref<Object>>& points = At(RoomId::Wardrobe).CreatePoint.at(Class).CreatePoint;
    for (size_t k = 0; k < points.size(); ++k)
        StartInScene(PutOnPiece(points[k], EntryFor(item.AssetPrefabAddressable, k)));
}

Sequence RoomManager::PutOnPiece(Ref<Object> point, OnDemand<Template> piece) {
    // An empty piece counts as a change too, so taking something off overrules a load still on its
    // way.
    const int change = ++latestChange_[point->Path()];
    Asset<Template> loaded;
    if (piece) loaded = co_await LoadPrefabAsync(piece);
    if (latestChange_[point->Path()] != change) co_return;
    Clear(point);  // Only now, so that she is never seen without it for a frame.
    if (loaded) loaded->MakeAt(point->Position(), point);
}

void RoomManager::ResetWardrobe() {
    if (!Catalogue::WearsSpecial()) return PutOnPieces(wardrobe::kSpecial, {});
    DestroySomething(wardrobe::kGlasses);
    DestroySomething(wardrobe::kHats);
}

void RoomManager::Undress() {
    // Relies on the numbering of the classes: those from `kClothes` to `kHats` go.
    for (int Class = wardrobe::kClothes; Class <= wardrobe::kHats; ++Class) DestroySomething(Class);
}

}  // namespace nuvi
