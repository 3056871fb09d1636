#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

/// The two worlds, which never touch each other. The flat one ignores z.
enum class Space { Flat, Solid };

/// A box along the axes.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// A convex piece of a collider: all that lies within `radius` of the hull of its points. One point is a ball, two a
/// capsule or an edge, three a triangle, four a rectangle, eight a box. Flat ones lie at z = 0.
struct Hull {
    std::array<Vec3, 8> points;
    int count = 0;
    float radius = 0;

    static Hull Of(std::initializer_list<Vec3> points, float radius = 0);
    static Hull Rectangle(Vec2 center, Vec2 size);
    /// Points 1, 2 and 4 are the neighbours of point 0 along x, y and z.
    static Hull Box(Vec3 center, Vec3 size);

    std::span<const Vec3> Points() const { return {points.data(), static_cast<size_t>(count)}; }
    /// A round hull stays round: its radius follows the largest scale across it.
    Hull Transformed(const Mat4& matrix, Space space) const;
};

Extent ExtentOf(std::span<const Hull> hulls);

/// Cuts a simple polygon, wound either way, into triangles.
std::vector<Hull> Triangulate(std::vector<Vec2> outline);

bool Overlap(std::span<const Hull> first, std::span<const Hull> second, Space space);

/// How far along a ray of unit direction it enters a hull; nothing when it misses, or starts inside.
std::optional<float> EntryDistance(const Ray& ray, const Hull& hull, Space space);

}  // namespace nuvi
