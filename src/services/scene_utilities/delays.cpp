#include "services/scene_utilities/delays.h"

#include "platform/anim/animator.h"

namespace nuvi {

void DelayAnimator::OnEnable() {
    const Ref<Animator> animator = Get<Animator>();
    if (!animator) return;
    // The object waits in its first pose, so that one that pops up is not seen before its turn.
    animator->Rebind();
    animator->SetEnabled(false);
    After(Seconds(Delay), [animator] {
        animator->SetEnabled(true);
        animator->Rebind();
    });
}

void DelayCall::OnEnable() {
    CallOnEnable();
    After(Seconds(Delay), [this] { CallDelay(); });
}

}  // namespace nuvi
