/*
 * Links the house's services and then adds its scene component types to the registry, grouped by
 * area.
 */
#include "house/bed/bedroom_control.h"
#include "house/bonus/collect_50k.h"
#include "house/character/character_audio.h"
#include "house/character/feather_drag.h"
#include "house/character/punch_control.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/daily/daily_bonus_control.h"
#include "house/items/first_time_check_prefs.h"
#include "house/items/warm_up.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/offer/special_outfit_video_manager.h"
#include "house/pets/pet_platform.h"
#include "house/pets/pet_select_manager.h"
#include "house/rooms/camera_control.h"
#include "house/rooms/go_to_collider.h"
#include "house/rooms/room_manager.h"
#include "house/rooms/tap_action.h"
#include "house/seasons/seasons.h"
#include "house/talk/scene_control.h"
#include "house/tutorial/intro.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"

namespace nuvi {

// Each type added needs its full definition here, so a new one brings its own header: Collect50k,
// for one, is only forward-declared in ui_manager.h.
void RegisterHouseTypes(TypeRegistry& types) {
    house::LinkServices();
    // CurrentPromo and DailyCollection are not added: they are plain structs held in UIManager's
    // fields, not components.
    types.Add<ControlScripts, UIManager>();
    types.Add<FirstTimeCheckPrefs>();
    types.Add<CharacterControll, CharacterShadowControl, CharacterAudio, PunchControl, PunchOther, FeatherDrag>();
    types.Add<PetCharacter, PetSelectManager, PlatformCharacterControl, PlatformPoints>();
    types.Add<LevelManager, LevelAnimEvents, Collect50k, SpecialOutfitVideoManager>();
    types.Add<BedroomControl, MoveBedResolution, DailyBonusControl>();
    types.Add<CloudsManager, CloudPanel>();
    types.Add<ValueManager, ParticleAutoStop>();
    types.Add<RoomManager, CameraControl, GoToCollider, TapAction>();
    types.Add<AddressableResourcesLoad, LoadSpriteFromAddressable>();
    types.Add<Easter, Christmass, HalloweenEvent>();
    types.Add<SceneControl, AudioRecorder, AudioPlayer>();
    // The place in this list is not the start-up order: TutorialManager comes in the last call
    // with a kOrder of -35, UIManager in the first with 5.
    types.Add<TutorialManager, ShownAtStep, DisableOnTutorial, IntroManager, BirdControll, IntroCameraFollow>();
}

}  // namespace nuvi
