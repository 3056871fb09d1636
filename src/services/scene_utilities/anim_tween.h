/*
 * Each operation starts one punch-eased scale tween on the object it is handed, and they differ in
 * size, duration and whether RealTime() is applied. The component keeps no state of its own.
 */
#pragma once

#include "platform/scene/schema.h"
#include "platform/tween/tween.h"

namespace nuvi {

/// Scale punches for buttons and objects to bind.
class AnimTween : public Component {
public:
    static void Describe(Schema<AnimTween>& schema) {
        NUVI_OPERATIONS(schema, Bounce, Bounce2, BounceFast, BounceFood, Bounce3);
    }

    void Bounce(Ref<Object> item) { tween::Scale(item, 1.2f, 0.6f, Ease::Punch).RealTime(); }
    void Bounce2(Ref<Object> item) { tween::Scale(item, 1.2f, 0.8f, Ease::Punch); }
    void BounceFast(Ref<Object> item) { tween::Scale(item, 1.1f, 0.3f, Ease::Punch); }
    void BounceFood(Ref<Object> item) { tween::Scale(item, 1.1f, 1.0f, Ease::Punch); }
    void Bounce3(Ref<Object> item) { tween::Scale(item, 1.1f, 0.6f, Ease::Punch).RealTime(); }

    // The reservation goes to the tween system, not to this component.
    void OnStart() override { tween::Reserve(kMostTweens); }

private:
    static constexpr size_t kMostTweens = 5000;
};

}  // namespace nuvi
