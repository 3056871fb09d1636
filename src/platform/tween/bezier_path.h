#pragma once

#include <array>

#include "platform/core/math.h"

namespace nuvi {

/// A cubic Bézier curve that is walked at an even speed.
class BezierPath {
public:
    BezierPath(Vec3 start, Vec3 nearStart, Vec3 nearEnd, Vec3 end);

    /// The point after the given share of the curve's length.
    Vec3 PointAt(float share) const { return Point(ParameterAt(share)); }
    /// The way the curve runs there; not of unit length.
    Vec3 DirectionAt(float share) const;

private:
    static constexpr int kPieces = 64;

    Vec3 Point(float t) const;
    float ParameterAt(float share) const;

    std::array<Vec3, 4> points_;
    std::array<float, kPieces + 1> lengths_{};
};

}  // namespace nuvi
