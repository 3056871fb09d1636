#include "house/control_scripts.h"

#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/needs/value_manager.h"
#include "house/pets/pet_platform.h"
#include "house/rooms/camera_control.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "progress/level/level_manager.h"
#include "services/enum_control.h"

namespace nuvi {

void ControlScripts::Describe(Schema<ControlScripts>& schema) {
    NUVI_FIELDS(schema, ValueManager, UIManager, LevelManager, RoomManager, CameraControl, CloudsMng,
                PlatformCharacterControl);
}

void ControlScripts::OnCreate() {
    if (instance) return;
    instance = this;
    // The panels of the house before this one went with it.
    UIManager::SetModal(false);
}

namespace house {

ValueManager& Needs() { return *ControlScripts::instance->ValueManager; }
UIManager& Ui() { return *ControlScripts::instance->UIManager; }
LevelManager& Level() { return *ControlScripts::instance->LevelManager; }
RoomManager& Rooms() { return *ControlScripts::instance->RoomManager; }
CloudsManager& Clouds() { return *ControlScripts::instance->CloudsMng; }
PlatformCharacterControl& PetPlatform() { return *ControlScripts::instance->PlatformCharacterControl; }
CharacterControll& Heroine() { return *Rooms().Main; }
Ref<CharacterControll> Pet() { return Rooms().MiniChar; }

bool IsFree() { return !UIManager::InUI && EnumControl::CurrectState == EnumControl::What::None; }

}  // namespace house
}  // namespace nuvi
