#pragma once

#include "platform/scene/event.h"
#include "platform/scene/run.h"
#include "platform/scene/schema.h"

// The frog, its camera and its coins.
namespace nuvi {

class PlayerMOve : public Component {
public:
    /// The round is lost.
    static inline PerRun<bool> over{false};
    static void Describe(Schema<PlayerMOve>& schema);

    float maxForceY = 900;
    float maxForceXp = 800;
    float maxForceXm = -800;
    /// Shown while aiming: it points along the shot, and its length follows the strength.
    Ref<Object> aim;
    Event<> crouched;
    Event<> shot;
    /// A shot has reached its top.
    Event<> fell;
    /// The player has come down on something.
    Event<> landed;

    void OnStart() override { over = false; }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Vec3 Force() const;
    void Shoot();

    /// Where the finger went down, while it aims.
    std::optional<Vec2> start_;
    /// Shots since the last coin.
    int counter = 0;
    enum class Flight { Resting, Rising, Falling } flight_ = Flight::Resting;
};

/// Rises after the frog, and never sinks.
class CameraFollow : public Component {
public:
    static inline Ref<CameraFollow> Instance;
    static void Describe(Schema<CameraFollow>& schema) { NUVI_FIELDS(schema, Player); }

    Ref<Object> Player;

    void StartPosCamera() { Owner().SetPosition(startCamPos); }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// The frog's height in the last frame.
    float CurrentPos = 0;
    Vec3 startCamPos;
};

/// A coin; or a side border, which removes a stone that reaches it.
class CoinTrigger : public Component {
public:
    static void Describe(Schema<CoinTrigger>& schema) { NUVI_FIELDS(schema, CoinOrBorder); }

    bool CoinOrBorder = false;

    void OnTriggerEnter(Ref<Object> other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace nuvi
