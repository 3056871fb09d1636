/*
 * Opens the playground's rooms as scenes over the yard and leads back out of them, or from the
 * yard to the house. GoTo mutes the yard and adds the scene, the room's OnEnable hides the yard's
 * elements, and WaitSecClose undoes both before it unloads the room.
 */
#include "activities/playground/playground.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/pets/pet_character.h"
#include "house/pets/pet_platform.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

/// The house and the playground.
bool NoRoomIsOpen() { return Scenes::Count() == 2; }

}  // namespace

void PlayGroundManager::Describe(Schema<PlayGroundManager>& schema) {
    NUVI_FIELDS(schema, ListED, AudioSrc);
    NUVI_OPERATIONS(schema, GoTo, Close);
}

void PlayGroundManager::OnCreate() {
    if (!instance) instance = this;
}

void PlayGroundManager::GoTo(const std::string& What) {
    // Refused once the yard is being left, while a room is open, or while this same room is still
    // loading, so a double tap does not add it twice.
    if (Called || !NoRoomIsOpen() || Scenes::IsLoading(What)) return;
    AudioSrc->mute = true;
    house::Ui().CreateFade();
    Scenes::Add(What);
    PlaySound(Sound::Click);
    Ads::Flurry2("RoomOpen", What);
}

void PlayGroundManager::EDElements(bool shown) {
    AudioSrc->Play();
    SetActive(ListED, shown);
}

void PlayGroundManager::Close() {
    if (std::exchange(Called, true)) return;
    house::Rooms().GoToPlayGround(false);
    PetCharacter::instance->CreateCharacter();
    house::PetPlatform().CheckIsBuyedAnyCharacter();
}

void PlayGroundManager::OnFrame() {
    // The key is taken last: with a room open the scene count is not 2, and the press is left for
    // that room's own OnFrame.
    if (Keys::Back() && NoRoomIsOpen() && Keys::TakeBack()) Close();
}

void PlayGroundRoom::OnEnable() {
    if (!PlayGroundManager::instance) return;
    PlayGroundManager::instance->AudioSrc->mute = true;
    PlayGroundManager::instance->EDElements(false);
}

void PlayGroundRoom::OnFrame() {
    if (Keys::TakeBack()) Close();
}

void PlayGroundRoom::Close() {
    if (!std::exchange(closing_, true)) Start(WaitSecClose());
}

Sequence PlayGroundRoom::WaitSecClose() {
    house::Ui().CreateFade();
    co_await RealSeconds(0.1f);
    PlayGroundManager::instance->EDElements(true);
    PlayGroundManager::instance->AudioSrc->mute = false;
    house::Heroine().SetAnimator(AnimSet::House);
    house::Rooms().PlaceCharacters(Pose::OffStage);
    // This comes last, since it unloads the scene that owns this component and its sequence.
    Scenes::Unload(Owner().OwningScene().name);
}

void Toy::OnPointerDown() { Owner().Get<Animator>()->Restart("Play"); }

}  // namespace nuvi
