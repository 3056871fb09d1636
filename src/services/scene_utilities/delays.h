#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// Starts the object's animation a while after the object is enabled.
class DelayAnimator : public Component {
public:
    static void Describe(Schema<DelayAnimator>& schema) { NUVI_FIELDS(schema, Delay); }

    float Delay = 0;

    void OnEnable() override;
};

/// Runs one list of actions when enabled, and another a while later if the object is still shown.
class DelayCall : public Component {
public:
    static void Describe(Schema<DelayCall>& schema) { NUVI_FIELDS(schema, CallOnEnable, CallDelay, Delay); }

    Event<> CallOnEnable;
    Event<> CallDelay;
    float Delay = 0.1f;

    void OnEnable() override;
};

/// Removes its object a while after it is enabled.
class DestroyTimmer : public Component {
public:
    static void Describe(Schema<DestroyTimmer>& schema) { NUVI_FIELDS(schema, Time); }

    float Time = 0;

    void OnEnable() override { Owner().DestroyAfter(Time); }
};

}  // namespace nuvi
