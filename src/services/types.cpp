/*
 * Puts the component types of the services into the registry that the caller passes in, one Add
 * call for each group, and then hands the same registry on for the scene utility types. It keeps
 * no state of its own.
 */
#include "platform/scene/schema.h"
#include "services/bridge/ads.h"
#include "services/bridge/links.h"
#include "services/enum_control.h"
#include "services/fly/fly_elements_control.h"
#include "services/launch/loading_manager.h"
#include "services/prefs_save.h"
#include "services/price_tag.h"
#include "services/promo/cross_promo.h"
#include "services/sound/sound_manager.h"
#include "services/text/text_manager.h"
#include "services/time/time_manager.h"
#include "services/video_control.h"

namespace nuvi {

// Declared here by hand, so its signature has to match the definition or the program does not
// link.
void RegisterSceneUtilityTypes(TypeRegistry& types);

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<EnumControl, PrefsSave, PriceTag, VideoControl>();
    types.Add<FlyElementsControl>();
    types.Add<Ads, PermissionsForTalking, ShownIfConfigured>();
    types.Add<LoadingManager>();
    types.Add<CrossPromo, CrossPromoManager, Admob4>();
    types.Add<SoundManager, ObjectPlaySound, RandomSoundSet>();
    types.Add<TextManager, tx_LOC>();
    types.Add<TimeManager, NotificationManager>();
    RegisterSceneUtilityTypes(types);
}

}  // namespace nuvi
