/*
 * Times one fixed step of the physics world over a hundred box colliders that never move, half of
 * them triggers.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/schema.h"

namespace nuvi {
namespace {

void HundredStillColliders(benchmark::State& state) {
    TypeRegistry types;
    types.Add<BoxCollider2D>();
    Run run({.types = &types});
    for (int i = 0; i < 100; ++i) {
        const Ref<Object> object = Object::Create("Thing");
        // A grid of ten by ten, 2 apart: number 37 stands at (14, 6).
        object->SetPosition(Vec3(i % 10, i / 10, 0) * 2.0f);
        object->Add<BoxCollider2D>()->trigger = i % 2 == 0;
    }
    for (auto _ : state) Use<PhysicsWorld>().OnPhase(Phase::FixedStep);
}
BENCHMARK(HundredStillColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuvi
