/*
 * Times a frame step together with the building of the draw list, over a canvas whose objects are
 * all made before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/render/graphics.h"
#include "platform/types.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace nuvi {
namespace {

/// A whole frame of a grid of 100 buttons with three images each: layout, and gathering the triangles.
void HundredButtons(benchmark::State& state) {
    // Declared before the run, which gets a pointer to it, so that it is destroyed after the run.
    TypeRegistry types;
    RegisterPlatformTypes(types);
    Run run({.types = &types});
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Object> grid = Object::Create("Grid", canvas);
    grid->Add<Grid>([](Grid& cells) {
        cells.cell = Vec2(100);
        cells.columns = 10;
    });
    // With ten columns, the 100 buttons make ten rows; the three pictures in each give 300 images.
    for (int i = 0; i < 100; ++i) {
        const Ref<Object> button = Object::Create("Button", grid);
        button->Add<Button>();
        for (int layer = 0; layer < 3; ++layer) {
            const Ref<Object> picture = Object::Create("Picture", button);
            picture->Add<Box>();
            picture->Add<Image>();
        }
    }
    for (auto _ : state) {
        run.Step(1 / 60.0f);
        Use<Graphics>().BuildDrawList();
    }
}
BENCHMARK(HundredButtons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvi
