#include "house/rooms/tap_action.h"

#include "house/control_scripts.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/tween/tween.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {

void TapAction::Describe(Schema<TapAction>& schema) { NUVI_FIELDS(schema, click, sound); }

void TapAction::OnPointerClick() {
    if (!house::IsFree() || Scenes::Count() > 1) return;
    tween::Punch(Owner(), 1.1f, 0.6f);
    PlaySound(sound);
    if (TutorialIsDone()) click();
}

}  // namespace nuvi
