/*
 * Hands the components of this folder to the type registry. Add takes them as template arguments,
 * so the header of each one has to be included here.
 */
#include "services/scene_utilities/anim_tween.h"
#include "services/scene_utilities/animation_event_control.h"
#include "services/scene_utilities/camera_priority.h"
#include "services/scene_utilities/delays.h"
#include "services/scene_utilities/object_play_anim.h"
#include "services/scene_utilities/particle_destroyer.h"
#include "services/scene_utilities/screen_settings.h"
#include "services/scene_utilities/tween_manipulation.h"

namespace nuvi {

void RegisterSceneUtilityTypes(TypeRegistry& types) {
    types.Add<AnimTween, TweenManipulation, DelayAnimator, DelayCall, DestroyTimmer, ParticleDestroyer,
              AnimationEventControl>();
    // Apart from ObjectPlayAnim, these types declare no Describe of their own.
    types.Add<ObjectPlayAnim, KeepScreenOn, FrameRateManager, CameraPriorityControl, CameraPrioritySet>();
    types.Add<AnimTween, TweenManipulation, DelayAnimator, DelayCall, DestroyTimmer, AnimationEventControl>();
}

}  // namespace nuvi
