/*
 * Answers two questions about convex pieces: whether two of them touch, and where a ray enters
 * one. Overlap discards pairs by their extents and hands the rest to Touch, which takes the gap
 * between the bare point hulls from Box2D or Bullet and then allows for the radii. EntryDistance
 * picks an exact formula by the kind of hull, keeps the nearest entry, and uses Touch again to
 * drop rays that start inside. The functions share no state; all that ties them together is the
 * order of points that the Hull makers lay down.
 */
#include "platform/physics/hull.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <box2d/b2_distance.h>

namespace nuvi {
namespace {

/// Hulls this near to each other touch.
constexpr float kTouchGap = 1e-4f;

// Positive when `b` points counter-clockwise of `a`, 0 when they are parallel; also twice the
// signed area of the triangle that they span.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Both gaps are measured around the first point, to keep precision far from the origin.
float FlatGap(const Hull& first, const Hull& second) {
    // The proxies keep pointers into these arrays, which must therefore live until b2Distance
    // returns. Eight is the most points that a Hull holds.
    b2Vec2 points[2][8];
    b2DistanceInput input;
    const auto fill = [&](const Hull& hull, b2Vec2* into, b2DistanceProxy& proxy) {
        for (int i = 0; i < hull.count; ++i) {
            into[i].Set(hull.points[i].x - first.points[0].x, hull.points[i].y - first.points[0].y);
        }
        proxy.Set(into, hull.count, 0);
    };
    fill(first, points[0], input.proxyA);
    fill(second, points[1], input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Touch adds the radii for both spaces, so the gap here is between bare points.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

float SolidGap(const Hull& first, const Hull& second) {
    btVector3 points[2][8];
    // These shapes also refer to `points` rather than copying it.
    btConvexPointCloudShape shapes[2];
    for (int side = 0; side < 2; ++side) {
        const Hull& hull = side == 0 ? first : second;
        for (int i = 0; i < hull.count; ++i) {
            const Vec3 point = hull.points[i] - first.points[0];
            points[side][i].setValue(point.x, point.y, point.z);
        }
        shapes[side].setPoints(points[side], hull.count, false);
    }
    const btTransform& inPlace = btTransform::getIdentity();
    btGjkEpaSolver2::sResults results;
    const bool apart = btGjkEpaSolver2::Distance(&shapes[0], inPlace, &shapes[1], inPlace, {1, 0, 0}, results);
    // Bullet answers false for hulls that sink into each other, which counts as no gap.
    return apart ? results.distance : 0;
}

using Entry = std::optional<float>;

// The smaller of two entries; an empty one loses to any other, and two empty ones stay empty.
Entry Nearer(Entry a, Entry b) { return a && (!b || *a <= *b) ? a : b; }

/// Where `from + t * along` first comes within `radius` of the origin.
Entry EnterRound(Vec3 from, Vec3 along, float radius) {
    // Finds the closest approach to the origin, then steps back by half the chord. From (-5, 3, 0)
    // along (1, 0, 0) with radius 5, the nearest point is at 5 and misses by 3, half the chord is
    // 4, and the entry is at 1. `along` may have any length, as the result counts in multiples of
    // it.
    const float speedSquared = glm::dot(along, along);
    if (speedSquared == 0) return std::nullopt;
    const float nearest = -glm::dot(from, along) / speedSquared;
    const Vec3 miss = from + along * nearest;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared <= 0) return std::nullopt;
    const float entry = nearest - std::sqrt(halfChordSquared / speedSquared);
    // A negative entry lies behind the start: the ray begins inside, or has already passed.
    return entry >= 0 ? Entry(entry) : std::nullopt;
}

Entry EnterCapsule(const Ray& ray, Vec3 from, Vec3 to, float radius) {
    const Entry ends = Nearer(EnterRound(ray.origin - from, ray.direction, radius),
                              EnterRound(ray.origin - to, ray.direction, radius));
    const float length = glm::distance(from, to);
    // A ball: there is no axis to divide by the length.
    if (length == 0) return ends;
    const Vec3 axis = (to - from) / length;
    // With the part along the axis taken away, the endless tube around the capsule becomes a round
    // thing about the origin, and EnterRound can solve it. A ray parallel to the axis is left with
    // no direction and gets no side entry.
    const auto across = [&](Vec3 v) { return v - axis * glm::dot(v, axis); };
    const Entry side = EnterRound(across(ray.origin - from), across(ray.direction), radius);
    if (!side) return ends;
    const float height = glm::dot(ray.At(*side) - from, axis);
    // The capsule lies wholly within the tube, so a side entry between the two ends comes before
    // any other. Beyond them the ray can only come in through an end ball.
    return height >= 0 && height <= length ? side : ends;
}

Entry EnterSegment(const Ray& ray, Vec2 from, Vec2 to) {
    // Solves origin + distance * direction = from + along * edge by crossing both sides with one
    // of the directions. From (0, 0) along (1, 0), the edge from (3, -1) to (3, 3) gives slant 4,
    // distance 12 / 4 = 3 and along 1 / 4.
    const float slant = Cross(ray.direction, to - from);
    if (slant == 0) return std::nullopt;
    const Vec2 offset = from - Vec2(ray.origin);
    const float distance = Cross(offset, to - from) / slant;
    const float along = Cross(offset, ray.direction) / slant;
    return distance >= 0 && along >= 0 && along <= 1 ? Entry(distance) : std::nullopt;
}

/// The face spanned by two edges from a corner: a parallelogram, or the triangle that is half of it.
Entry EnterFace(const Ray& ray, Vec3 corner, Vec3 edgeU, Vec3 edgeV, bool triangle) {
    // `u` and `v` are the fractions of each edge at which the ray crosses the plane. Dividing by
    // `slant` cancels its sign, so a face is hit from either side and its winding does not matter.
    // A face without area has a zero normal and is never hit.
    const Vec3 normal = glm::cross(edgeU, edgeV);
    const float slant = glm::dot(ray.direction, normal);
    if (slant == 0) return std::nullopt;
    const Vec3 offset = corner - ray.origin;
    const Vec3 sweep = glm::cross(offset, ray.direction);
    const float u = glm::dot(sweep, edgeV) / slant;
    const float v = -glm::dot(sweep, edgeU) / slant;
    const float distance = glm::dot(offset, normal) / slant;
    const bool within = u >= 0 && v >= 0 && (triangle ? u + v <= 1 : u <= 1 && v <= 1);
    return within && distance >= 0 ? Entry(distance) : std::nullopt;
}

Entry EnterBox(const Ray& ray, const Hull& box) {
    const Vec3 corner = box.points[0];
    const Vec3 edges[] = {box.points[1] - corner, box.points[2] - corner, box.points[4] - corner};
    Entry entry;
    for (int axis = 0; axis < 3; ++axis) {
        // The two faces across this axis are spanned by the other two edges. Working from edges
        // keeps this right for a box that has been turned or scaled.
        for (const Vec3& faceCorner : {corner, corner + edges[axis]}) {
            entry = Nearer(entry, EnterFace(ray, faceCorner, edges[(axis + 1) % 3], edges[(axis + 2) % 3], false));
        }
    }
    return entry;
}

bool Touch(const Hull& first, const Hull& second, Space space) {
    const float gap = space == Space::Flat ? FlatGap(first, second) : SolidGap(first, second);
    return gap <= first.radius + second.radius + kTouchGap;
}

}  // namespace

Hull Hull::Of(std::initializer_list<Vec3> points, float radius) {
    Hull hull{.radius = radius};
    // A ninth point makes `at` throw.
    for (const Vec3& point : points) hull.points.at(hull.count++) = point;
    return hull;
}

Hull Hull::Rectangle(Vec2 center, Vec2 size) {
    const Vec2 low = center - size * 0.5f;
    const Vec2 high = center + size * 0.5f;
    // The corners go around the rectangle, because EntryDistance takes neighbours in the list for
    // edges.
    return Of({{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}});
}

Hull Hull::Box(Vec3 center, Vec3 size) {
    Hull hull{.count = 8};
    // The bits of `i` choose the high side on x, y and z: 5 is 101 in binary, so high x, low y,
    // high z. Point 7 is thus opposite point 0.
    for (int i = 0; i < hull.count; ++i) hull.points[i] = center + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    return hull;
}

Hull Hull::Transformed(const Mat4& matrix, Space space) const {
    Hull result{.count = count};
    for (int i = 0; i < count; ++i) {
        result.points[i] = matrix * Vec4(points[i], 1);
        if (space == Space::Flat) result.points[i].z = 0;
    }
    if (radius == 0) return result;
    for (int axis = 0; axis < (space == Space::Flat ? 2 : 3); ++axis) {
        const bool alongCapsule = count == 2 && points[0][axis] != points[1][axis];
        // The length of a matrix column is the scale along that axis. A capsule along y of radius
        // 0.5, scaled by (2, 3, 1), gets radius 1 from x; the 3 only moves its points apart.
        if (!alongCapsule) result.radius = std::max(result.radius, radius * glm::length(Vec3(matrix[axis])));
    }
    return result;
}

Extent ExtentOf(std::span<const Hull> hulls) {
    // With no hulls this stays inside out, its min above its max, and so overlaps no ordinary
    // extent.
    Extent extent;
    for (const Hull& hull : hulls) {
        for (const Vec3& point : hull.Points()) {
            extent.min = glm::min(extent.min, point - hull.radius);
            extent.max = glm::max(extent.max, point + hull.radius);
        }
    }
    return extent;
}

// Clips ears: corners that bulge outward and hold no other corner.
std::vector<Hull> Triangulate(std::vector<Vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // From here on the outline runs counter-clockwise, so that a positive `bulge` means an outward
    // corner.
    if (area < 0) std::ranges::reverse(outline);

    std::vector<Hull> triangles;
    // Each cut changes the neighbours, so the search begins again at 0. It ends when fewer than
    // three corners are left, or when a whole pass finds nothing to cut. A square loses one
    // corner, then another, and gives two triangles.
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % outline.size()];
        const auto inside = [&](Vec2 p) {
            // Compared by position, so a repeated corner does not block its own ear. Corners on
            // the border do count as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float bulge = Cross(b - a, c - b);
        if (bulge < 0 || (bulge > 0 && std::ranges::any_of(outline, inside))) {
            ++i;
            continue;
        }
        // A straight or repeated corner has no area: it is dropped without a triangle.
        if (bulge > 0) triangles.push_back(Hull::Of({{a, 0}, {b, 0}, {c, 0}}));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    return triangles;
}

bool Overlap(std::span<const Hull> first, std::span<const Hull> second, Space space) {
    const Extent around = ExtentOf(second);
    for (const Hull& one : first) {
        const Extent extent = ExtentOf({&one, 1});
        // One cheap test against the whole second group spares the walk through its pieces.
        if (!extent.Overlaps(around)) continue;
        for (const Hull& other : second) {
            if (extent.Overlaps(ExtentOf({&other, 1})) && Touch(one, other, space)) return true;
        }
    }
    return false;
}

std::optional<float> EntryDistance(const Ray& ray, const Hull& hull, Space space) {
    const auto& points = hull.points;
    Entry entry;
    if (hull.radius > 0) {
        // With a single point both ends are the same, and the capsule becomes a ball.
        entry = EnterCapsule(ray, points[0], points[hull.count - 1], hull.radius);
    } else if (space == Space::Flat) {
        for (int i = 0; i < hull.count; ++i) {
            entry = Nearer(entry, EnterSegment(ray, points[i], points[(i + 1) % hull.count]));
        }
    } else if (hull.count == 3) {
        // A triangle has no inside to start in, so it skips the test at the end.
        return EnterFace(ray, points[0], points[1] - points[0], points[2] - points[0], true);
    } else if (hull.count == 8) {
        entry = EnterBox(ray, hull);
    }
    // From inside, a box yields its far face and a capsule may yield its other end ball. Testing
    // the origin as a point hull drops these, along with rays that start within the touch gap.
    return entry && !Touch(hull, Hull::Of({ray.origin}), space) ? entry : std::nullopt;
}

}  // namespace nuvi
