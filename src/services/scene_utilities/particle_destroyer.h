#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

class ParticleEffect;

/// Removes or hides an effect: after `Delay` seconds or, with a delay of 0, when its particles have died.
class ParticleDestroyer : public Component {
public:
    static void Describe(Schema<ParticleDestroyer>& schema) { NUVI_FIELDS(schema, OnlyDisable, EnableDelay, Delay); }

    bool OnlyDisable = false;
    /// With `OnlyDisable` and a delay: hides the object at once, and shows it after the delay.
    bool EnableDelay = false;
    float Delay = 0;
    Ref<ParticleEffect> ps;

    void OnStart() override;
    void OnFrame() override;

private:
    Sequence TimedHide();
};

}  // namespace nuvi
