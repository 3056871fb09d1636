#pragma once

#include "platform/scene/event.h"
#include "platform/scene/run.h"
#include "platform/scene/schema.h"

// The jumper of the tower game, its blocks, its triggers and its camera.
namespace nuvi {

class PlayerJumpJump : public Component {
public:
    /// Despite its name: she is in the air.
    static inline PerRun<bool> isGrounded{false};
    static inline PerRun<bool> gameOver{false};
    static void Describe(Schema<PlayerJumpJump>& schema) { NUVI_FIELDS(schema, jumped); }

    Event<> jumped;

    void OnStart() override { isGrounded = gameOver = false; }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision&) override { isGrounded = true; }
};

/// A block, which slides until something stops it.
class ObstacleMoveJump : public Component {
public:
    static void Describe(Schema<ObstacleMoveJump>& schema) { NUVI_FIELDS(schema, min, max); }

    /// The bounds of its speed, in local units a second.
    float min = 0;
    float max = 0;
    float SideSpeed = 0;

    void OnStart() override { SideSpeed = Random::Range(min, max); }
    void OnFrame() override;
};

class CameraFollowJump : public Component {
public:
    static void Describe(Schema<CameraFollowJump>& schema) { NUVI_FIELDS(schema, Player); }

    Ref<Object> Player;

    void OnFrame() override;
};

/// Stops and scores the blocks from one side; or, with `DesColl`, removes what has sunk out of sight.
class TriggerPoint : public Component {
public:
    static void Describe(Schema<TriggerPoint>& schema) { NUVI_FIELDS(schema, TriggerSide, DesColl); }

    /// It is for the blocks from the right.
    bool TriggerSide = false;
    bool DesColl = false;

    void OnTriggerEnter(Ref<Object> other) override;
};

/// Shows the child when a tap lands her on the block that comes: a sign over her head grows while the block comes,
/// stands full while a jump would take her onto it, and is gone while she is in the air.
class JumpCue : public Component {
public:
    static void Describe(Schema<JumpCue>& schema) { NUVI_FIELDS(schema, Sign); }

    Ref<Object> Sign;

    /// The sign's size now, as a part of its full size; 1 exactly while a jump lands.
    static float Size();

    void OnStart() override;
    void OnFrame() override;

private:
    float fullSize_ = 1;
};

/// Notes which way the last block would push her.
class TriggerDetectSide : public Component {
public:
    static inline PerRun<float> X{0};

    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
