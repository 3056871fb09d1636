/*
 * Hands the colouring book's classes to the `TypeRegistry` it is given, and keeps no state of its
 * own.
 */
#include "colouring/audio/audio_manager.h"
#include "colouring/front/front_pages.h"
#include "colouring/map/draw_painting_click.h"
#include "colouring/map/map_manager.h"
#include "colouring/map/picker.h"
#include "colouring/overlays/loading.h"
#include "colouring/overlays/popups.h"
#include "colouring/page/draw_manager.h"
#include "colouring/page/draw_ui_controller.h"
#include "platform/scene/type_info.h"

namespace nuvi {

// The classes are template arguments, so one that is renamed or removed stops the build here. A
// new one needs both its place in a list and the header that declares it.
void RegisterColouringTypes(TypeRegistry& types) {
    types.Add<ResManager, GlobalManager, AudioManager, DontDestroyBGSound>();
    types.Add<EventTriggerListener, UITouchScale, SpriteLayerInputManager, SpriteLayerScaler>();
    types.Add<Loading, GameAlert, CameraPopUp, Tervan::Framework::NativeAlert>();
    types.Add<Painter, DrawManager, DrawUIController>();
    types.Add<MapManager, ControlDrawClassesManager, LevelClassesControlManager, DrawPaintingClick>();
    types.Add<LanuchManager, HomePageUIController, SelectPageUIController, SelectIconAnim, LockIcon>();
}

}  // namespace nuvi
