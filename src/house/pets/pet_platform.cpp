/*
 * Shows on the platform the pets that are not walking with Nuvi, and turns a tap into a visit to
 * the pet selection. On start the chosen pet's figure is hidden. A model of the platform, when
 * enabled, moves the visible figures to its own points and becomes the object that bounces.
 * `clicked` spans the bounce and refuses further taps.
 */
#include "house/pets/pet_platform.h"

#include "house/control_scripts.h"
#include "house/pets/pet_character.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kPlatformHint = 3;
constexpr float kBounceSeconds = 0.6f;

}  // namespace

void PlatformCharacterControl::CheckIsBuyedAnyCharacter() {
    // Showing all of them first brings back a pet that was hidden for an earlier choice.
    SetActive(ListOfCharacters, true);
    if (!PetCharacter::WalksInHouse()) return;
    ListOfCharacters.at(StoredIndex(Saves(), key::kPet, ListOfCharacters.size()))->SetActive(false);
}

void PlatformCharacterControl::SetCharacterPosition(const std::vector<Ref<Object>>& Positions,
                                                    Ref<Object> PlatformPoints) {
    // The shorter list sets the limit: with five figures and three points, the last two figures
    // keep their places.
    for (size_t k = 0; k < std::min(ListOfCharacters.size(), Positions.size()); ++k) {
        if (ListOfCharacters[k]->IsActive()) ListOfCharacters[k]->SetPosition(Positions[k]->Position());
    }
    ObjectToScale = PlatformPoints;
}

void PlatformCharacterControl::OnPointerClick() {
    if (UIManager::InUI || !TutorialIsDone()) return;
    if (clicked || !house::IsFree())
        return log::Debug("The pet platform is busy: clicked {}, free {}", clicked, house::IsFree());
    Start(Open());
}

Sequence PlatformCharacterControl::Open() {
    clicked = true;
    PlaySound(Sound::Click);
    // Until a model has placed the figures there is nothing to bounce, and the selection opens
    // without the wait.
    if (ObjectToScale) {
        tween::Punch(Owner(), 1.1f, kBounceSeconds);
        tween::Punch(ObjectToScale, 1.1f, kBounceSeconds);
        co_await RealSeconds(kBounceSeconds);
    }
    house::Rooms().SetTutorialFinish(kPlatformHint);
    house::Rooms().GoToPetSelect(true);
    clicked = false;
}

void PlatformPoints::OnEnable() {
    if (ControlScripts::instance) house::PetPlatform().SetCharacterPosition(ListOfPoints, Owner());
}

}  // namespace nuvi
