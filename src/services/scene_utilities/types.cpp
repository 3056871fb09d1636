#include "services/scene_utilities/anim_tween.h"
#include "services/scene_utilities/animation_event_control.h"
#include "services/scene_utilities/delays.h"
#include "services/scene_utilities/particle_destroyer.h"
#include "services/scene_utilities/tween_manipulation.h"

namespace nuvi {

void RegisterSceneUtilityTypes(TypeRegistry& types) {
    types.Add<AnimTween, TweenManipulation, DelayAnimator, DelayCall, DestroyTimmer, ParticleDestroyer,
              AnimationEventControl>();
}

}  // namespace nuvi
