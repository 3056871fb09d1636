/*
 * Times the two ways of painting on a 1024 x 1024 picture: a fill from its middle handed to the
 * worker, and a stroke of circles drawn directly on a layer.
 */
#include <benchmark/benchmark.h>

#include "colouring/paint/paint_worker.h"

namespace nuvi {
namespace {

constexpr int kSide = 1024;

void FillAWholePicture(benchmark::State& state) {
    PaintWorker worker(Bitmap(kSide, kSide, {9, 9, 9, 255}));
    for ([[maybe_unused]] auto fill : state) {
        worker.Post([](PaintLayer& layer) { layer.Fill(kSide / 2, kSide / 2, {255, 0, 0, 255}, false); });
        worker.Finished();
    }
    // The texture that shows the layer keeps a copy of it.
    const size_t pixels = worker.Source().pixels.capacity() + 2 * worker.Finished().Pixels().pixels.capacity();
    state.counters["MiB held"] = static_cast<double>(pixels * sizeof(Rgba)) / (1 << 20);
}
// Measured in real time, because work handed to a worker need not show in the processor time of
// this thread.
BENCHMARK(FillAWholePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void AStrokeAcrossThePicture(benchmark::State& state) {
    PaintLayer layer(Bitmap(kSide, kSide, {9, 9, 9, 255}));
    const Ink ink{.color = {255, 0, 0, 255}, .region = layer.Source().At(0, 0)};
    for ([[maybe_unused]] auto stroke : state) {
        // Steps along the diagonal from 0 to 1020, which makes 103 circles a stroke. The layer is
        // kept between strokes, so later ones go over painted pixels.
        for (int x = 0; x < kSide; x += 10) layer.DrawCircle(x, x, 26, ink);
    }
}
BENCHMARK(AStrokeAcrossThePicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvi
