#pragma once

#include "platform/anim/animator.h"

namespace nuvi {

/// Lets a list of objects appear one after another, by a tween or by an animation, whenever it is enabled.
class TweenManipulation : public Component {
public:
    static void Describe(Schema<TweenManipulation>& schema);

    bool AnimatorUse = false;
    Asset<AnimatorController> AnimatorForAll;
    Vec3 StartScale{0};
    Vec3 EndScale{1};
    float StartDelay = 0.01f;
    float Delay = 0.01f;
    float TweenSpeed = 0.8f;
    std::vector<Ref<Object>> ListOfTweens;

    void CallTween() { Start(AppearByTween()); }
    void CallAnimator() { Start(AppearByAnimator()); }
    void LeanStart(Ref<Object> item);

    void OnEnable() override { AnimatorUse ? CallAnimator() : CallTween(); }
    void OnDisable() override { StopSequences(); }

private:
    Sequence AppearByTween();
    Sequence AppearByAnimator();
};

}  // namespace nuvi
