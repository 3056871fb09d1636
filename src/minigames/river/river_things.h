#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

// The stack of the river game, and what drifts toward it.
namespace nuvi {

/// On the root of the stack: follows the finger sideways.
class PlayerMove : public Component {
public:
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Vec3 FingerPoint() const;

    Vec3 mOffset;
    float mZcord = 0;
};

/// A float of the stack.
class BoxPlayer : public Component {
public:
    static void Describe(Schema<BoxPlayer>& schema) { NUVI_FIELDS(schema, knocked); }

    Event<> knocked;

    void OnCollisionEnter(const Collision& collision) override;
};

/// A loose float, or an obstacle.
class BoxMove : public Component {
public:
    static void Describe(Schema<BoxMove>& schema) { NUVI_FIELDS(schema, Obstacle); }

    bool Obstacle = false;

    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// A piece of scenery.
class EnvironmentMove : public Component {
public:
    static void Describe(Schema<EnvironmentMove>& schema) { NUVI_FIELDS(schema, stone); }

    /// It faces the other way, and so moves forward.
    bool stone = false;

    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// Scores when the rider passes through it, and is gone.
class PointTrigger : public Component {
public:
    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
