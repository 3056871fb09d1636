/*
 * Measures the curve once, on construction, as the running length of its chords, and later
 * searches that table to turn a share of the length into a curve parameter.
 */
#include "platform/tween/bezier_path.h"

#include <algorithm>

namespace nuvi {

BezierPath::BezierPath(Vec3 start, Vec3 nearStart, Vec3 nearEnd, Vec3 end) : points_{start, nearStart, nearEnd, end} {
    Vec3 previous = start;
    for (int i = 1; i <= kPieces; ++i) {
        const Vec3 point = Point(static_cast<float>(i) / kPieces);
        lengths_[i] = lengths_[i - 1] + glm::distance(previous, point);
        previous = point;
    }
}

Vec3 BezierPath::DirectionAt(float share) const {
    // A chord, since the derivative vanishes at an end that has its control point on top of it.
    constexpr float kReach = 0.01f;
    // PointAt stops at the ends, so at share 0 the chord runs from 0 to 0.01 only.
    return PointAt(share + kReach) - PointAt(share - kReach);
}

Vec3 BezierPath::Point(float t) const {
    const float u = 1 - t;
    return u * u * u * points_[0] + 3 * u * u * t * points_[1] + 3 * u * t * t * points_[2] + t * t * t * points_[3];
}

float BezierPath::ParameterAt(float share) const {
    const float length = share * lengths_.back();
    if (length >= lengths_.back()) return 1;
    if (length <= 0) return 0;
    // The length is now below the total, so an entry above it exists and the divisor is not zero.
    // Half way between entries 3 and 4 gives 3.5 / 64.
    const auto after = std::ranges::upper_bound(lengths_, length);
    const auto before = after - 1;
    return (static_cast<float>(before - lengths_.begin()) + (length - *before) / (*after - *before)) / kPieces;
}

}  // namespace nuvi
