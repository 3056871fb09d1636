/*
 * Compares easing curves with known values at single points, and checks that a Bezier path is
 * travelled by distance rather than by its raw parameter. Everything is a pure calculation, so no
 * game run is needed.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include "platform/tween/bezier_path.h"

namespace nuvi {
namespace {

TEST(Ease, NamedEasesHaveThePublishedValues) {
    const struct {
        const char* name;
        float k, value;
    } cases[] = {{"in-quad", 0.5f, 0.25f},           {"out", 0.5f, 0.875f},
                 {"in-out-quint", 0.75f, 0.984375f}, {"smooth", 0.25f, 0.146447f},
                 {"out-expo", 0.2f, 0.75f},          {"in-out-circ", 0.25f, 0.066987f},
                 {"out-elastic", 0.2f, 1.25f},       {"in-out-elastic", 0.6f, 1.125f},
                 {"back", 0.5f, 1.087697f},          {"in-out-back", 0.25f, -0.099682f},
                 {"bounce", 0.5f, 0.765625f},        {"in-bounce", 0.5f, 0.234375f}};
    for (const auto& [name, k, value] : cases) EXPECT_NEAR(Eased(FindEase(name).value(), k), value, 1e-5) << name;
    // A direction without a curve is no name, although "out" alone is one: 1 - 0.5³ = 0.875.
    EXPECT_FALSE(FindEase("out-"));
}

TEST(Ease, PunchReachesItsTargetAndComesBack) {
    float peak = 0;
    for (int i = 0; i < 1000; ++i) peak = std::max(peak, Eased(Ease::Punch, static_cast<float>(i) / 1000));
    EXPECT_NEAR(peak, 1, 1e-3);
    EXPECT_NEAR(Eased(Ease::Punch, 0.99f), 0, 1e-3);
}

TEST(BezierPath, EqualSharesAreEqualDistances) {
    // The points crowd at the start: the raw parameter 0.5 gives x = 0.375 + 1.25 = 1.625, whereas
    // half the distance is 5.
    const BezierPath path({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {10, 0, 0});
    for (const float share : {0.0f, 0.1f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(path.PointAt(share).x, 10 * share, 0.01);
    // The first two points coincide, so the plain derivative at 0 is zero and the direction has to
    // come from further along.
    EXPECT_GT(path.DirectionAt(0).x, 0);
}

}  // namespace
}  // namespace nuvi
