#pragma once

#include "platform/core/math.h"

namespace nuvi {

/// A place in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) is the bottom left, (1, 1) the top right.
inline Vec2 Fraction(Align align) { return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) * 0.5f; }

}  // namespace nuvi
