/*
 * Cuts a textured rectangle down to a convex piece, one line at a time, and interpolates the uv
 * along with the positions. Corners stay in order round the edge, which each cut relies on when it
 * walks from one to the next.
 */
#include "platform/ui/polygon.h"

namespace nuvi {

Polygon::Polygon(const Rect& area, const Rect& uv) {
    corners_[0] = {area.min, uv.min};
    corners_[1] = {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}};
    corners_[2] = {area.max, uv.max};
    corners_[3] = {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}};
}

void Polygon::Cut(Vec2 point, Vec2 direction) {
    // Positive to the left of the line, 0 on it. For the direction {1, 0} it is the height above
    // `point`.
    const auto side = [&](const Corner& corner) {
        return direction.x * (corner.position.y - point.y) - direction.y * (corner.position.x - point.x);
    };
    if (std::all_of(begin(), end(), [&](const Corner& corner) { return side(corner) >= 0; })) return;

    const Polygon whole = *this;
    count_ = 0;
    const auto keep = [&](const Corner& corner) {
        if (count_ < kMostCorners) corners_[count_++] = corner;
    };
    for (int i = 0; i < whole.count_; ++i) {
        const Corner& a = whole.corners_[i];
        const Corner& b = whole.corners_[(i + 1) % whole.count_];
        const float sideA = side(a);
        const float sideB = side(b);
        if (sideA >= 0) keep(a);
        if (sideA * sideB < 0) {
            // Sides of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way.
            const float t = sideA / (sideA - sideB);
            keep({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
        }
    }
    // Less than a triangle has no area; an empty polygon passes later cuts unchanged.
    if (count_ < 3) count_ = 0;
}

void Polygon::Cut(const Rect& keep) {
    Cut(keep.min, {1, 0});
    Cut(keep.min, {0, -1});
    Cut(keep.max, {-1, 0});
    Cut(keep.max, {0, 1});
}

}  // namespace nuvi
