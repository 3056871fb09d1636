/*
 * Checks how discs and fills change a paint layer lying over a picture, and that a worker applies
 * posted changes in order. The picture only decides the regions; results are read from the layer's
 * own pixels, where alpha alone tells painted from clear.
 */
#include "colouring/paint/paint_worker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvi {
namespace {

constexpr Rgba kLeft{10, 20, 30, 255}, kRight{10, 20, 31, 255}, kRed{255, 0, 0, 255};

/// 96 wide and 64 high, in two halves.
Bitmap TwoRegions() {
    Bitmap picture(96, 64, kLeft);
    for (int y = 0; y < 64; ++y) std::fill_n(&picture.At(48, y), 48, kRight);
    return picture;
}

int Painted(const PaintLayer& layer) {
    return static_cast<int>(std::ranges::count_if(layer.Pixels().pixels, [](Rgba pixel) { return pixel.a > 0; }));
}

TEST(PaintLayerTest, ADiscIsPushedInFromTheEdgeAndKeepsToItsRegionUnlessItErases) {
    constexpr int kWholeDisc = 793;  // dx² + dy² < 16²
    PaintLayer layer(TwoRegions());
    // The centre is moved to (16, 48), the nearest point at which the whole disc fits into 96 by
    // 64.
    layer.DrawCircle(-40, 500, 16, {kRed});
    EXPECT_EQ(Painted(layer), kWholeDisc);
    EXPECT_EQ(layer.Pixels().At(16, 48), kRed);

    layer.Reset(nullptr);
    EXPECT_EQ(layer.Pixels().At(16, 48), (Rgba{255, 0, 0, 0}));
    layer.DrawCircle(48, 32, 16, {.color = kRed, .region = kLeft});
    EXPECT_EQ(layer.Pixels().At(47, 32), kRed);
    EXPECT_EQ(layer.Pixels().At(48, 32).a, 0);
    layer.DrawCircle(48, 32, 16, {.erases = true, .region = kRight});
    EXPECT_EQ(Painted(layer), 0);
}

TEST(PaintLayerTest, AFillCrossesSidesButNotCornersNorClearPixels) {
    Bitmap picture(4, 3, kRight);
    picture.At(0, 0) = picture.At(2, 1) = kLeft;
    picture.At(1, 0) = {10, 20, 30, 6};
    picture.At(0, 1) = {10, 20, 30, 5};
    PaintLayer layer(picture);
    layer.Fill(0, 0, kRed, false);
    // Alpha 6 still joins the fill and alpha 5 stops it, while (2, 1) touches (1, 0) only at a
    // corner.
    EXPECT_EQ(layer.Pixels().At(1, 0), kRed);
    EXPECT_EQ(Painted(layer), 2);
    layer.Fill(0, 0, kRed, true);
    EXPECT_EQ(Painted(layer), 0);
}

TEST(PaintLayerTest, TheWorkerFinishesEverythingInOrder) {
    PaintWorker worker(TwoRegions());
    for (uint8_t shade = 0; shade < 200; ++shade) {
        worker.Post([shade](PaintLayer& layer) { layer.Fill(0, 0, {shade, 0, 0, 255}, false); });
        if (shade % 50 == 49) {
            // Finished must wait for up to 50 fills posted since the last check; (47, 63) is the
            // left half's corner farthest from the start.
            ASSERT_EQ(worker.Finished().Pixels().At(47, 63).r, shade);
        }
    }
}

}  // namespace
}  // namespace nuvi
