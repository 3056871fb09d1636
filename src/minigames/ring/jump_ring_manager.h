#pragma once

#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

/// The ring game: taps toss a ring left and right to catch a ball, against a clock that each catch winds back.
class JumpRingManager : public MiniGameManager {
public:
    enum Clip { kLaunch, kGoal };

    static inline Ref<JumpRingManager> instance;
    /// The time is up, and taps are blocked.
    static inline PerRun<bool> isClick{false};
    static void Describe(Schema<JumpRingManager>& schema);
    JumpRingManager() : MiniGameManager({.hintTimeScale = 0, .pointSound = kGoal}) {}

    Ref<Object> Ball;
    std::vector<Ref<Object>> BallPositions;
    Ref<Text> TimerText;
    Template Particle;
    /// The game time left in the round.
    float Timer = 0;

    /// After a goal: sends the ball to another spot and adds time.
    void CheckAnimAndTimer();
    void CreateParticle(const Object& where) { Particle.MakeAt(where.Position()); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void PlayAgain() override;
    void ShowClock();
};

/// Launches its body at each tap, toward the tapped half of the screen.
class RingJump : public Component {
public:
    static void Describe(Schema<RingJump>& schema) { NUVI_FIELDS(schema, launched); }

    Event<> launched;

    void OnFrame() override;
};

/// The ring's opening.
class TriggerBallIn : public Component {
public:
    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
