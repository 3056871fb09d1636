#pragma once

#include "minigames/frame/mini_game_manager.h"
#include "minigames/swing/anchors.h"

namespace nuvi {

/// The swinging game: a held finger hangs the player from the nearest anchor, and every press builds more course.
/// Its lengths are local to a scaled parent.
class StickmanManager : public MiniGameManager {
public:
    enum Clip { kBounce, kLost, kBounceEcho, kCoin };

    static inline Ref<StickmanManager> Instance;
    static inline PerRun<bool> OverGame{false};
    static void Describe(Schema<StickmanManager>& schema);
    StickmanManager() : MiniGameManager({.pointSound = kCoin}) {}

    Template Anchor;
    Template Ground;
    Template Coin;
    std::vector<Ref<Object>> AnchorPositions;
    Ref<Object> StartPosAnchor;
    Ref<Object> GroundPos;
    std::vector<Ref<Object>> CoinInstaPos;
    std::vector<Template> Particle;

    /// Builds three more anchors, ground pieces and coins.
    void CallInstantiateForAnotherScript();
    void CreateParticle(int index, const Object& where) { MakeEffect(Particle.at(index), where); }

    void OnCreate() override;
    void OnStart() override;

private:
    void PlayAgain() override;
    void InstaAnchorsNew();
    void InstaGround();
    void CoinInsta();
    void InstaStartAnchors();

    /// The x of the last anchor, ground piece and coin.
    float xAxis = 0;
    float xAxisG = 0;
    float xAxisC = 0;
    Vec3 PlayerStartPos;
};

/// The one who swings.
class Player : public Component, public IAnchorUser {
public:
    static inline Ref<Player> Instance;
    /// Presses since she was put at the start.
    static inline PerRun<int> counter{0};
    static void Describe(Schema<Player>& schema) { NUVI_FIELDS(schema, caught, released, bounced); }

    Event<> caught;
    Event<> released;
    Event<> bounced;

    /// Holds her still until the next press.
    void KinematicPlayer();
    Ref<RigidBody2D> GetBody2D() const override;

    void OnCreate() override;
    void OnStart() override { KinematicPlayer(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void LetGo();

    bool hanging_ = false;
};

/// Keeps the camera ahead of the player; or, with `triggerCoin`, is a coin.
class CameraMovement : public Component {
public:
    static void Describe(Schema<CameraMovement>& schema) { NUVI_FIELDS(schema, Target, triggerCoin); }

    Ref<Object> Target;
    bool triggerCoin = false;

    void OnFrame() override;
    void OnTriggerEnter(Ref<Object> other) override;
};

}  // namespace nuvi
