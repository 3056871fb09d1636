#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class CameraControl;
class CharacterControll;
class CloudsManager;
class LevelManager;
class PlatformCharacterControl;
class RoomManager;
class UIManager;
class ValueManager;

/// The registry of the house's managers. It exists while "Main" is loaded.
class ControlScripts : public Component {
public:
    static constexpr int kOrder = -30;
    static inline Ref<ControlScripts> instance;
    static void Describe(Schema<ControlScripts>& schema);

    Ref<nuvi::ValueManager> ValueManager;
    Ref<nuvi::UIManager> UIManager;
    Ref<nuvi::LevelManager> LevelManager;
    Ref<nuvi::RoomManager> RoomManager;
    Ref<nuvi::CameraControl> CameraControl;
    Ref<CloudsManager> CloudsMng;
    Ref<nuvi::PlatformCharacterControl> PlatformCharacterControl;

    void OnCreate() override;
    void OnDestroy() override;
};

/// Short ways to the registry's members. They throw outside the house.
namespace house {
/// Tells the services what they ask of the house.
void LinkServices();
ValueManager& Needs();
UIManager& Ui();
LevelManager& Level();
RoomManager& Rooms();
CloudsManager& Clouds();
PlatformCharacterControl& PetPlatform();
CharacterControll& Heroine();
/// Empty while no pet is with her.
Ref<CharacterControll> Pet();

/// No panel is open and the player is nowhere else.
bool IsFree();
}  // namespace house

}  // namespace nuvi
