#pragma once

#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

class Animator;

/// The cake game: a spiral tower turns and rises under a runner who stays in place, and a tap makes her jump.
class SpiralManager : public MiniGameManager {
public:
    enum Clip { kJump = 1, kCrash, kCollect };
    enum Effect { kCollectEffect, kCrashEffect };

    static inline Ref<SpiralManager> instance;
    /// The tower is moving.
    static inline PerRun<bool> FirstClick{false};
    static void Describe(Schema<SpiralManager>& schema);
    SpiralManager() : MiniGameManager({.hintTimeScale = 0, .pointSound = kCollect}) {}

    /// The two lists of segments, used in turn. The last of each is never drawn.
    std::vector<Template> Prefabs;
    std::vector<Template> Prefabs2;
    /// The tower.
    Ref<Object> CaseFor;
    /// From one segment to the next, along y.
    float Distance = 0;
    /// Seconds for a turn and a rise.
    float Speed = 2;
    Ref<Animator> MainChar;
    std::vector<Template> Particle;

    /// The first of a round starts the tower.
    void Jump();
    void CreateParticle(int index, const Object& where) { MakeEffect(Particle.at(index), where); }

    void OnCreate() override;
    void OnStart() override;

private:
    void PlayAgain() override { Restart(); }
    void Restart();
    void CreatePrefab();
    void GoTo();

    int Counter = 0;
    /// The next segment comes from the second list.
    bool What = false;
};

/// On the runner: collects, and crashes.
class SpiralPlayer : public Component {
public:
    static void Describe(Schema<SpiralPlayer>& schema) { NUVI_FIELDS(schema, spinSpeed); }

    /// Degrees a second.
    float spinSpeed = 8;

    void OnFrame() override;
    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
