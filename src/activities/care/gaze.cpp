/*
 * Writes the heroine's look direction and layer weights straight to her animator. Blend scales by
 * the frame's time, so it has to be called once a frame while a fade lasts.
 */
#include "activities/care/gaze.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "platform/scene/run.h"

namespace nuvi::gaze {

Vec2 Aim(Vec2 at) {
    at = glm::clamp(at, 0.0f, 1.0f);
    house::Heroine().Anim->SetFloat("LookAtKitchenX", at.x);
    house::Heroine().Anim->SetFloat("LookAtKitchenY", at.y);
    return at;
}

void Blend(int layer, float perSecond) {
    Animator& animator = *house::Heroine().Anim;
    // At 2 a second a weight of 0 is full after half a second; a negative rate fades it out.
    animator.SetLayerWeight(layer, Clamp01(animator.LayerWeight(layer) + perSecond * Time::Delta()));
}

}  // namespace nuvi::gaze
