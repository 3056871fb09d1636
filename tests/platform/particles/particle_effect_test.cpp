/*
 * Runs particle effects for a stretch of game time and checks how many particles they emit and
 * when their object is removed.
 */
#include "platform/particles/particle_effect.h"

#include "support/test_run.h"

namespace nuvi {
namespace {

using ParticleEffectTest = RunTest;

TEST_F(ParticleEffectTest, EmitsItsRateAndBurstsWithoutDrawingOnTheGamesRandomNumbers) {
    const float undisturbed = Random::Value();
    Restart();
    // The count of 17 is 10 from the rate, 3 at the start and 4 at 0.5 s; lives of at least 5 s
    // outlast the run, so none is lost.
    const auto effect = Make("{name: Fx, ParticleEffect: {rate: 10.5, burst: 3, bursts: [[0.5, 4]], life: [5, 6]}}")
                            ->Get<ParticleEffect>();
    Play(2);
    EXPECT_EQ(effect->ParticleCount(), 17);
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(ParticleEffectTest, IsRemovedOnlyWhenTheEffectsBelowItHaveDiedToo) {
    const Ref<Object> effect = Make(
        "{name: Fx, ParticleDestroyer: {}, ParticleEffect: {burst: 1}, "
        "children: [{name: Smoke, ParticleEffect: {rate: 20, loop: true}}]}");
    Play(3);
    effect->Get<ParticleEffect>()->Stop();
    Play(0.5f);
    EXPECT_TRUE(effect);
    Play(1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace nuvi
