/*
 * Takes over the triangles, numbers the mesh, and finds its box and translucency in one pass.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace nuvi {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Atomic, so that meshes made on several threads get different numbers.
    static std::atomic<uint64_t> made{0};
    serial_ = ++made;
    if (!vertices_.empty()) min_ = max_ = vertices_.front().position;
    for (const MeshVertex& vertex : vertices_) {
        min_ = glm::min(min_, vertex.position);
        max_ = glm::max(max_, vertex.position);
        translucent_ |= vertex.color.a < 255;
    }
}

}  // namespace nuvi
