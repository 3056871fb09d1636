/*
 * Turns a list of shapes into one triangle mesh. A round form first becomes an outline in the
 * plane of radius and height, which is then swept about the y axis; boxes and planes are laid out
 * as grids directly. Both ways place each vertex by its shape's scale, rotation and position, and
 * wind each triangle by its normals. The builder holds the shape in hand as state, so it has to be
 * set before the first vertex is made.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nuvi {
namespace {

/// The most steps of a rounded corner's curve, and the longest that one may be: a small corner needs fewer, and each
/// step costs a row of triangles around the whole shape.
constexpr int kCornerSteps = 4;
constexpr float kLongestCornerStep = 0.07f;

/// A point of an outline that is turned about the y axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

// A quarter turn clockwise: an outline that climbs, (0, 1), gets the normal (1, 0), away from the
// axis. The direction must not be zero.
Vec2 RightOf(Vec2 direction) { return glm::normalize(Vec2(direction.y, -direction.x)); }

void AddArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        Vec2 normal(std::cos(angle), std::sin(angle));
        // A pole lies on the axis itself, so that the triangles that meet there have no area and are left out.
        if (std::abs(normal.x) < 1e-6f) normal = {0, normal.y > 0 ? 1 : -1};
        outline.push_back({center + normal * radius, normal});
    }
}

/// The outline through `corners`, with its outside to the right and each corner bent into a curve.
Outline Rounded(std::vector<Vec2> corners, float radius, bool closed) {
    // A side of no length has no direction to normalize. A cone without rounding, for one, has its
    // tip on the axis, where it falls together with the last corner.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const size_t count = corners.size();
    if (count < 2) throw std::runtime_error("an outline needs two points");
    Outline outline;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 in = corner - corners[(i + count - 1) % count], out = corners[(i + 1) % count] - corner;
        if (!closed && (i == 0 || i == count - 1)) {
            outline.push_back({corner, RightOf(i == 0 ? out : in)});
            continue;
        }
        // No curve takes more than half of a side, so those at its two ends can't overlap: a side
        // of 0.1 with a radius of 0.1 gives each 0.05.
        const Vec2 before = glm::normalize(in) * std::min(radius, glm::length(in) / 2);
        const Vec2 after = glm::normalize(out) * std::min(radius, glm::length(out) / 2);
        const float bend = std::min(glm::length(before), glm::length(after));
        // The length of a quarter circle decides: a bend of 0.1 is about 0.157 long, which at 0.07
        // a step makes 3 steps.
        const int steps =
            radius > 0 ? std::clamp(static_cast<int>(std::ceil(bend * kPi / 2 / kLongestCornerStep)), 1, kCornerSteps)
                       : 1;
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bézier curve with the corner as its control point; the mix of `before`
            // and `after` is its direction at t. Without a radius both points fall on the corner
            // itself, one with the normal of each side, which keeps the edge sharp.
            outline.push_back({corner - before * ((1 - t) * (1 - t)) + after * (t * t),
                               RightOf(radius > 0 ? glm::mix(before, after, t) : glm::mix(in, out, t))});
        }
    }
    if (closed) outline.push_back(outline.front());
    return outline;
}

Outline OutlineOf(const Shape& shape) {
    Outline outline;
    const int quarter = std::max(shape.segments / 4, 2);
    if (shape.sphere > 0) {
        AddArc(outline, {0, 0}, shape.sphere, -90, 90, 2 * quarter);
    } else if (shape.capsule.x > 0) {
        // The height counts the caps: 2 with a radius of 0.5 leaves their centres 0.5 above and
        // below the middle. A height under twice the radius gives a sphere.
        const float straight = std::max(shape.capsule.y / 2 - shape.capsule.x, 0.0f);
        AddArc(outline, {0, -straight}, shape.capsule.x, -90, 0, quarter);
        AddArc(outline, {0, straight}, shape.capsule.x, 0, 90, quarter);
    } else if (shape.torus.x > 0) {
        AddArc(outline, {shape.torus.x, 0}, shape.torus.y, -180, 180, 2 * quarter);
    } else if (shape.cylinder.x > 0) {
        const float radius = shape.cylinder.x, top = shape.cylinder.y / 2;
        outline = Rounded({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, shape.round, false);
    } else if (shape.cone.x > 0) {
        // A small flat tip gives the rounding a corner to bend; the points on the axis are ends
        // and stay as they are.
        const float radius = shape.cone.x, top = shape.cone.y / 2, tip = std::min(shape.round, radius) / 2;
        outline = Rounded({{0, -top}, {radius, -top}, {tip, top}, {0, top}}, shape.round, false);
    } else if (shape.ring.y > 0) {
        const float inner = shape.ring.x, outer = shape.ring.y, top = shape.ring.z / 2;
        outline = Rounded({{inner, -top}, {outer, -top}, {outer, top}, {inner, top}}, shape.round, true);
    } else {
        outline = Rounded(shape.lathe, shape.round, false);
    }
    return outline;
}

/// Whether two shapes differ only in their slice of a turn and their colour.
bool SameOutlineAndPlace(Shape a, const Shape& b) {
    a.arc = b.arc;
    a.color = b.color;
    return a == b;
}

// The remainder lies within half a turn of 0, so 0 and 360 count as the same, and so do -90 and
// 270.
bool SameAngle(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 1e-3f; }

class MeshBuilder {
public:
    /// The shapes of the whole mesh, where a slice's end may meet another's.
    explicit MeshBuilder(std::span<const Shape> all) : all_(all) {}

    // The shape must be an element of the span given to the constructor, not a copy: the search
    // for neighbouring slices knows it by its address, and a copy would meet its own original and
    // lose its ends.
    void Add(const Shape& shape) {
        const int forms = (shape.box.x > 0) + (shape.sphere > 0) + (shape.capsule.x > 0) + (shape.cylinder.x > 0) +
                          (shape.cone.x > 0) + (shape.torus.x > 0) + (shape.ring.y > 0) + !shape.lathe.empty() +
                          (shape.plane.x > 0);
        if (forms != 1) {
            throw std::runtime_error(
                "a shape is one of box, sphere, capsule, cylinder, cone, torus, ring, lathe and plane");
        }
        shape_ = &shape;
        rotation_ = Euler(shape.rotate);
        if (shape.box.x > 0) return AddBox();
        if (shape.plane.x > 0) return AddPlane();
        AddTurned(OutlineOf(shape));
    }

    Mesh Finish() { return {std::move(vertices_), std::move(indices_)}; }

private:
    uint32_t AddVertex(const MeshVertex& local) {
        // Dividing the normal by the scale keeps it upright on a stretched surface: with a scale
        // of {2, 1, 1}, (1, 1, 0) turns towards (0.5, 1, 0). No part of the scale may be zero.
        const Vec3 scale = shape_->scale;
        vertices_.push_back({shape_->at + rotation_ * (local.position * scale),
                             glm::normalize(rotation_ * (local.normal / scale)), local.uv, ToRgba(shape_->color)});
        return vertices_.size() - 1;
    }

    /// Winds it to face the way of its normals, and leaves it out if it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const MeshVertex &first = vertices_[a], &second = vertices_[b], &third = vertices_[c];
        // Compared after placing, so a mirroring scale needs no care and callers may give the
        // corners in either order.
        const float facing = glm::dot(glm::cross(second.position - first.position, third.position - first.position),
                                      first.normal + second.normal + third.normal);
        if (facing != 0) indices_.insert(indices_.end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
    }

    // `columns` and `rows` count lines of vertices, not cells. Vertices are appended row by row,
    // so the one a row before is `columns` back; nothing else may add vertices in between.
    template <class VertexAt>
    void AddGrid(int columns, int rows, VertexAt vertexAt) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const uint32_t here = AddVertex(vertexAt(column, row));
                if (row == 0 || column == 0) continue;
                AddTriangle(here, here - 1, here - columns);
                AddTriangle(here - 1, here - columns - 1, here - columns);
            }
        }
    }

    void AddPlane() {
        AddGrid(2, 2, [this](int column, int row) {
            const Vec2 uv(column, row), point = (uv - 0.5f) * shape_->plane;
            return MeshVertex{{point.x, 0, point.y}, kUp, uv};
        });
    }

    /// Each face takes half of the rounding of its edges.
    void AddBox() {
        const Vec3 half = shape_->box / 2.0f;
        const float radius = std::clamp(shape_->round, 0.0f, std::max(std::min({half.x, half.y, half.z}), 0.0f));
        const Vec3 core = half - radius;
        const int steps = radius <= 0 ? 0 : std::max(shape_->segments / 12, 1);
        const std::pair<Vec3, Vec3> faces[] = {{-kForward, kUp}, {kForward, kUp}, {kRight, kUp},
                                               {-kRight, kUp},   {kUp, kForward}, {-kUp, kForward}};
        // For a line of the grid: which side of the core it is on, and how far its normal leans that way.
        const auto line = [steps](int index) {
            // With 2 steps the six lines lean by -1, -0.41, 0, 0, 0.41 and 1: equal steps of 22.5
            // degrees up to 45, where the neighbouring face goes on. The two zeros bound the flat
            // part.
            const float side = index > steps ? 1 : -1;
            const int out = index > steps ? index - steps - 1 : steps - index;
            return Vec2(side, side * std::tan(kPi / 4 * out / std::max(steps, 1)));
        };
        for (const auto& [outward, up] : faces) {
            const Vec3 right = glm::cross(outward, up);
            AddGrid(2 * steps + 2, 2 * steps + 2, [&](int column, int row) {
                const Vec2 x = line(column), y = line(row);
                const Vec3 normal = glm::normalize(outward + right * x[1] + up * y[1]);
                // A point of the core, pushed out by the radius along the normal; neighbouring
                // faces so meet in the same points and normals at their edges.
                const Vec3 position = (outward + right * x[0] + up * y[0]) * core + normal * radius;
                const Vec3 fraction = position / glm::max(shape_->box, 1e-6f);
                return MeshVertex{position, normal, Vec2(glm::dot(fraction, right), glm::dot(fraction, up)) + 0.5f};
            });
        }
    }

    void AddTurned(const Outline& outline) {
        const Vec2 arc = shape_->arc;
        const float sweep = arc.y - arc.x;
        const int steps = std::max(2, static_cast<int>(std::ceil(shape_->segments * std::abs(sweep) / 360)));
        const auto turned = [](Vec2 point, float degrees) {
            const float angle = glm::radians(degrees);
            return Vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        };
        std::vector<float> lengths{0};
        for (size_t i = 1; i < outline.size(); ++i) {
            lengths.push_back(lengths.back() + glm::distance(outline[i - 1].position, outline[i].position));
        }
        AddGrid(steps + 1, outline.size(), [&](int column, int row) {
            // The first and last columns of a whole turn share their places but not their
            // vertices, since the picture's seam needs both 1 and 0 across.
            const float along = static_cast<float>(column) / steps, angle = arc.x + sweep * along;
            return MeshVertex{turned(outline[row].position, angle),
                              turned(outline[row].normal, angle),
                              {1 - along, lengths[row] / lengths.back()}};
        });
        if (std::abs(sweep) >= 360) return;

        Vec2 middle;
        for (const OutlinePoint& point : outline) middle += point.position / static_cast<float>(outline.size());
        for (int end : {0, 1}) {
            if (MeetsAnotherSlice(arc[end])) continue;
            // Away from the slice: for an arc from 0 to 90 the ends face -90 and 180. A negative
            // sweep swaps the signs.
            const Vec3 normal = turned({1, 0}, arc[end] + ((end == 1) == (sweep > 0) ? 90 : -90));
            const uint32_t center = AddVertex({turned(middle, arc[end]), normal}), count = outline.size();
            // The outline is added anew because the ends need flat normals, and right after the
            // centre because the fan counts on from it.
            for (const OutlinePoint& point : outline) AddVertex({turned(point.position, arc[end]), normal});
            for (uint32_t i = 0; i < count; ++i) AddTriangle(center, center + 1 + i, center + 1 + (i + 1) % count);
        }
    }

    /// Where two slices of one outline meet, their ends face each other inside it and are never seen.
    bool MeetsAnotherSlice(float angle) const {
        return std::ranges::any_of(all_, [&](const Shape& other) {
            return &other != shape_ && (SameAngle(other.arc.x, angle) || SameAngle(other.arc.y, angle)) &&
                   SameOutlineAndPlace(other, *shape_);
        });
    }

    std::span<const Shape> all_;
    const Shape* shape_ = nullptr;
    Quat rotation_;
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace

Mesh BuildMesh(std::span<const Shape> shapes) {
    MeshBuilder builder(shapes);
    for (const Shape& shape : shapes) builder.Add(shape);
    return builder.Finish();
}

}  // namespace nuvi
