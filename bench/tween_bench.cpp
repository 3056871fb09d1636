/*
 * Times the tween phase alone, over 5000 objects that each move or scale back and forth.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/type_info.h"
#include "platform/tween/tweens.h"

namespace nuvi {
namespace {

void FiveThousandTweens(benchmark::State& state) {
    const TypeRegistry types;
    Run run({.types = &types});
    for (int i = 0; i < 5000; ++i) {
        const Ref<Object> object = Object::Create("Thing");
        // The remainder stays below Ease::Shake, so the tweens cycle through the eases numbered
        // before it.
        const auto ease = static_cast<Ease>(i % static_cast<int>(Ease::Shake));
        (i % 2 == 0 ? tween::Move(object, {3, 4, 0}, 1, ease) : tween::Scale(object, 2, 1, ease)).PingPong();
    }
    run.Step(1 / 60.0f);
    for (auto _ : state) Use<Tweens>().OnPhase(Phase::Tweens);
}
BENCHMARK(FiveThousandTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvi
