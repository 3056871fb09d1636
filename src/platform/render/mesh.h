#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"

namespace nuvi {

namespace gl {
class Device;
struct MeshObject;
}  // namespace gl

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Rgba color;
};

/// Triangles that do not change once made. Their front is the side from which they run clockwise.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    /// The corners of the box around it.
    Vec3 Min() const { return min_; }
    Vec3 Max() const { return max_; }
    /// Whether some of it can be seen through.
    bool Translucent() const { return translucent_; }
    /// Names this mesh among all that were ever made.
    uint64_t Serial() const { return serial_; }

private:
    friend class gl::Device;

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Vec3 min_, max_;
    bool translucent_ = false;
    uint64_t serial_;
    mutable std::shared_ptr<gl::MeshObject> uploaded_;
};

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 point;
    Vec2 uv;
};

/// The nearest triangle that a ray meets, from either side. A vertex has a `position` and a `uv`.
template <class V>
std::optional<SurfaceHit> RaycastTriangles(const Ray& ray, const std::vector<V>& vertices,
                                           std::span<const uint32_t> indices) {
    constexpr float kSeam = 1e-5f;  // Rounding must not let a ray slip between two triangles.
    std::optional<SurfaceHit> nearest;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const V &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 ab = b.position - a.position, ac = c.position - a.position, fromA = ray.origin - a.position;
        const Vec3 p = glm::cross(ray.direction, ac), q = glm::cross(fromA, ab);
        const float determinant = glm::dot(ab, p);
        if (determinant == 0) continue;
        const float u = glm::dot(fromA, p) / determinant, v = glm::dot(ray.direction, q) / determinant;
        const float distance = glm::dot(ac, q) / determinant;
        if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || distance < 0) continue;
        if (!nearest || distance < nearest->distance) {
            nearest = SurfaceHit{distance, ray.At(distance), a.uv + (b.uv - a.uv) * u + (c.uv - a.uv) * v};
        }
    }
    return nearest;
}

}  // namespace nuvi
