/*
 * Brackets a washing scene: Begin hands the heroine and the screen over to it, and End takes them
 * back and unloads the scene it is given. Both pass through ShowHouseControls, which switches HUD,
 * bathroom canvas, lights and the shared state together, so each Begin needs its End.
 */
#include "activities/care/washing.h"

#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi::washing {
namespace {

void ShowHouseControls(bool shown) {
    RoomManager& rooms = house::Rooms();
    rooms.HUD->SetActive(shown);
    // Until the tutorial is done the bathroom's canvas stays hidden, even when the other controls
    // return.
    rooms.At(RoomId::Bathroom).CanvasRoom[0]->SetActive(shown && TutorialIsDone());
    rooms.EDLights(shown);
    // This state is shared beyond the scene; it has to go back to None at the end, or the house
    // would still count as being in another room.
    EnumControl::CurrectState = shown ? EnumControl::What::None : EnumControl::What::OtherRoom;
    house::Ui().CreateFade();
}

}  // namespace

void Begin(Pose pose, AnimSet set) {
    house::Heroine().StopListen();
    house::Rooms().PlaceCharacters(pose);
    house::Heroine().SetAnimator(set);
    house::Rooms().Undress();
    house::Clouds().RemoveClouds();
    ShowHouseControls(false);
}

void End(const char* sideScene) {
    ShowHouseControls(true);
    // The house controller comes back before the pose, in the reverse of the order in Begin.
    house::Heroine().SetAnimator(AnimSet::House);
    house::Rooms().PlaceCharacters(Pose::Bathroom);
    house::Rooms().RefreshWard();
    Scenes::Unload(sideScene);
    PlaySound(Sound::Click);
}

}  // namespace nuvi::washing
