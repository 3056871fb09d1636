#pragma once

#include "platform/physics/collider.h"

namespace nuvi {

/// Takes its shape from what its object draws. Rays meet any `Surface`, also a bent one, and tell its texture
/// coordinates; bodies and triggers meet only the mesh of a `MeshRenderer`.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Space::Solid) {}

    std::optional<RayHit> Raycast(const Ray& ray) override;

private:
    std::vector<Hull> Shape() const override;
    Vec4 Measures() const override;
};

}  // namespace nuvi
