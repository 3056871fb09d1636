/*
 * Press, drag and late frame feed one gesture tracker, and the click handler asks it before it
 * answers with a bounce and a sound.
 */
#include "house/rooms/tap_action.h"

#include "house/control_scripts.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/tween/tween.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {

void TapAction::Describe(Schema<TapAction>& schema) { NUVI_FIELDS(schema, click, sound, deliberate); }

void TapAction::OnPointerDown() { tap_.Press(); }

void TapAction::OnPointerDrag() { tap_.Drag(); }

void TapAction::OnLateFrame() {
    if (deliberate) tap_.Watch(Owner(), true);
}

void TapAction::OnPointerClick() {
    if (!house::IsFree() || Scenes::Count() > 1 || (deliberate && !tap_.Deliberate())) return;
    tap_.Take(Owner(), deliberate);
    tween::Punch(Owner(), 1.1f, 0.6f);
    PlaySound(sound);
    // During the tutorial the object still bounces and sounds, but its actions are held back.
    if (TutorialIsDone()) click();
}

}  // namespace nuvi
