/*
 * Times a step of the game and the building of its draw list while 2000 sprites, taken from two
 * assets in turn, all move. Drawing the list is not part of the loop, so the time is that of the
 * game's side alone.
 */
#include <benchmark/benchmark.h>

#include "app/setup.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {
namespace {

void MovingAtlasSprites(benchmark::State& state) {
    Run run(BaseSetup(TestContent::With));
    Object::Create("Camera")->Add<Camera>()->Owner().SetPosition({0, 0, -10});
    std::vector<Ref<Object>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(Object::Create("Sprite"));
        objects.back()->Add<SpriteRenderer>()->sprite =
            LoadAsset<Sprite>(i % 2 ? "bake/things/badge" : "bake/things/panel");
        objects.back()->SetLocalScale(0.3f);
    }
    for ([[maybe_unused]] auto frame : state) {
        for (const Ref<Object>& object : objects)
            object->SetLocalPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0});
        run.Step(1.0f / 60);
        Use<Graphics>().BuildDrawList();
    }
    // Read once after the loop, so it describes the last list built.
    state.counters["draw calls"] = Use<Graphics>().Stats().drawCalls;
}
BENCHMARK(MovingAtlasSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvi
