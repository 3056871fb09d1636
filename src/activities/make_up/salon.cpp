#include "activities/make_up/salon.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/anim/animator.h"
#include "platform/input/pointer.h"
#include "platform/render/graphics.h"
#include "platform/render/skinned_mesh.h"
#include "services/sound/sounds.h"

namespace nuvi::salon {
namespace {

/// The most layout pixels that her head's whole sheet spans at a make-up table, where she sits closest.
constexpr Vec2 kHeadSheetSeen{1500, 1170};

}  // namespace

void Enter(Pose pet) {
    RoomManager& rooms = house::Rooms();
    rooms.DisableRooms();
    rooms.HUD->SetActive(false);
    rooms.PlaceCharacters(Pose::MakeUp, pet);
    rooms.Undress();
    house::Heroine().SetAnimator(AnimSet::MakeUp);
    house::Heroine().EDColl(false);
    PlaySound(Sound::Click);
}

void Leave(RoomId room) {
    house::Heroine().SetAnimator(AnimSet::House);
    house::Heroine().EDColl(true);
    house::Rooms().HUD->SetActive(true);
    house::Rooms().GoToRoom(room);
    house::Rooms().RefreshWard();
}

Ref<PaintableTexture> FaceLayer(const std::string& slot, Vec2 size) {
    const Ref<SkinnedMesh> head = house::Heroine().Meshes.at(0);
    // A stroke finds its place on her picture; reading that picture aside now keeps its first frame short, and
    // the opening's too.
    head->sprite->texture->ReadPixelsAside();
    const Ref<PaintableTexture> layer = head->Owner().GetOrAdd<PaintableTexture>();
    layer->slot = slot;
    layer->size = size;
    layer->seenSize = kHeadSheetSeen;
    layer->mask = {};
    return layer;
}

void WarmFaceLayer(const std::string& slot) {
    const Ref<SkinnedMesh> head = house::Heroine().Meshes.at(0);
    if (head->material) Graphics::WarmSlot(*head->material, slot);
}

void TurnHeadToFinger() {
    Animator& animator = *house::Heroine().Anim;
    const float side = Pointer::Position().x > Screen::Size().x / 2 ? 1 : 0;
    animator.SetFloat("FloatX", std::lerp(animator.GetFloat("FloatX"), side, Clamp01(Time::Delta() * 9)));
}

}  // namespace nuvi::salon
