#pragma once

#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

/// The frog game: pull and let go to shoot the frog up past stones to the coins, while time slows for the aim.
/// Its lengths are local to a scaled parent.
class FlipTheFrogManager : public MiniGameManager {
public:
    enum Clip { kShot, kBump, kCoin };
    enum Effect { kCoinEffect, kLostEffect };

    static inline Ref<FlipTheFrogManager> Instance;
    static void Describe(Schema<FlipTheFrogManager>& schema);
    FlipTheFrogManager() : MiniGameManager({.hintTimeScale = 0, .pointSound = kCoin}) {}

    Ref<Object> Player;
    std::vector<Template> Stone;
    std::vector<Ref<Object>> InstaPos;
    Template Coin;
    std::vector<Ref<Object>> InstaCoinPos;
    std::vector<Ref<Object>> BG;
    Ref<Object> Smile;
    std::vector<Template> Particles;

    /// The three stones of the start.
    void InstanceObjects();
    /// A pair of stones, higher up.
    void NewInstantiate();
    void InstaCoin();
    void DestroyAllObjects();
    void SmileOfOn();
    void CreateParticle(int index, const Object& where) { MakeEffect(Particles.at(index), where); }

    void OnCreate() override;
    void OnStart() override;

private:
    void PlayAgain() override;
    /// Picks one of the two backgrounds.
    void WhichBgs();

    /// The heights added to the last stones and the last coin.
    float yAxis = 0;
    float CoinyAxis = 0;
    Vec3 StartPos;
};

}  // namespace nuvi
