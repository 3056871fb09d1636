/*
 * Turns a list of shapes into a mesh, which it draws and casts rays at. Renderers get their meshes
 * through one cache, so the mesh must only be replaced in `SetShapes`, together with the shapes it
 * was built from.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/run.h"

namespace nuvi {
namespace {

// Finds a mesh by comparing whole lists of shapes. The pointers are weak, so a mesh goes when its
// last user does, and its entry is swept out at the next call of `For`.
struct BuiltMeshes : System {
    std::vector<std::pair<std::vector<Shape>, std::weak_ptr<const Mesh>>> meshes;

    std::shared_ptr<const Mesh> For(const std::vector<Shape>& shapes) {
        std::erase_if(meshes, [](const auto& entry) { return entry.second.expired(); });
        for (const auto& [known, mesh] : meshes) {
            if (known == shapes) return mesh.lock();
        }
        auto mesh = std::make_shared<const Mesh>(BuildMesh(shapes));
        meshes.emplace_back(shapes, mesh);
        return mesh;
    }
};

}  // namespace

void Shape::Describe(Schema<Shape>& schema) {
    NUVI_FIELDS(schema, box, sphere, capsule, cylinder, cone, torus, ring, lathe, plane, round, arc, segments, color,
                at, rotate, scale);
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Property<&MeshRenderer::Shapes, &MeshRenderer::SetShapes>("shapes");
    NUVI_FIELDS(schema, color, gloss, sprite, material);
    DescribeRenderer(schema);
}

void MeshRenderer::SetShapes(std::vector<Shape> shapes) {
    // The shapes are looked up before they are moved away.
    mesh_ = shapes.empty() ? nullptr : Use<BuiltMeshes>().For(shapes);
    shapes_ = std::move(shapes);
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh_) list.AddMesh(*mesh_, Owner().WorldMatrix(), color, gloss, sprite.get(), material.get());
}

std::optional<SurfaceHit> MeshRenderer::Raycast(const Ray& ray) {
    if (!mesh_) return std::nullopt;
    // The direction keeps its length in the world, so that distances do too.
    const Vec3 origin = Owner().ToLocal(ray.origin);
    // In an object scaled by 2, a direction of length 1 becomes 0.5 long here, and the distance
    // still counts in lengths of the ray's own direction.
    auto hit = RaycastTriangles({origin, Owner().ToLocal(ray.At(1)) - origin}, mesh_->Vertices(), mesh_->Indices());
    if (hit) hit->point = ray.At(hit->distance);
    return hit;
}

}  // namespace nuvi
