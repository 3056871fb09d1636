/*
 * Takes a collider's form from what its object draws. Rays go to the object's Surface, while Shape
 * makes a triangle hull of every three mesh indices; lacking a surface or a mesh, they find
 * nothing.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/render/mesh_renderer.h"

namespace nuvi {
namespace {

const Mesh* MeshOf(const Component& component) {
    const Ref<MeshRenderer> renderer = component.Get<MeshRenderer>();
    return renderer ? renderer->GetMesh().get() : nullptr;
}

}  // namespace

std::optional<RayHit> MeshCollider::Raycast(const Ray& ray) {
    const Ref<Surface> surface = Get<Surface>();
    const std::optional<SurfaceHit> hit = surface ? surface->Raycast(ray) : std::nullopt;
    if (!hit) return std::nullopt;
    return RayHit{Owner(), this, hit->distance, hit->point, hit->uv};
}

std::vector<Hull> MeshCollider::Shape() const {
    const Mesh* mesh = MeshOf(*this);
    if (!mesh) return {};
    std::vector<Hull> triangles;
    const auto corner = [mesh](size_t index) { return mesh->Vertices()[mesh->Indices()[index]].position; };
    // Adding 2 to `i`, not subtracting it from the unsigned size, keeps an empty list from
    // wrapping around. One or two leftover indices are ignored.
    for (size_t i = 0; i + 2 < mesh->Indices().size(); i += 3) {
        triangles.push_back(Hull::Of({corner(i), corner(i + 1), corner(i + 2)}));
    }
    return triangles;
}

Vec4 MeshCollider::Measures() const {
    const Mesh* mesh = MeshOf(*this);
    // A mesh of size 1 by 2 by 3 with 36 indices gives (1, 2, 3, 36).
    return mesh ? Vec4{mesh->Max() - mesh->Min(), static_cast<float>(mesh->Indices().size())} : Vec4{0};
}

}  // namespace nuvi
