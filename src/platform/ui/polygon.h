#pragma once

#include <array>

#include "platform/core/math.h"

namespace nuvi {

/// A small convex piece of a picture. Fills and clipping cut these, so that neither costs a draw call.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Rect& area, const Rect& uv);

    /// Keeps what lies to the left of the line through `point` along `direction`.
    void Cut(Vec2 point, Vec2 direction);
    void Cut(const Rect& keep);

    int Count() const { return count_; }
    Corner* begin() { return corners_.data(); }
    Corner* end() { return corners_.data() + count_; }
    const Corner* begin() const { return corners_.data(); }
    const Corner* end() const { return corners_.data() + count_; }

private:
    static constexpr int kMostCorners = 12;
    std::array<Corner, kMostCorners> corners_;
    int count_ = 4;
};

}  // namespace nuvi
