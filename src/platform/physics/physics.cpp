/*
 * Answers queries by walking the world's colliders in order, filtering by space and layer, then
 * testing each with a ray, a hull or a point. The 2D and 3D calls share the same helpers and
 * differ in the space that they pass. Gravity keeps one ruling component in a static reference.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/schema.h"

namespace nuvi {
namespace {

bool Counts(const Collider& collider, Space space, LayerMask layers) {
    return collider.GetSpace() == space && layers.Has(collider.Owner().layer);
}

std::optional<RayHit> Cast(Ray ray, Space space, float reach, LayerMask layers) {
    if (ray.direction == Vec3{0}) return std::nullopt;
    // Unit length makes hit distances world units, comparable with `reach`: a direction of (0, 0,
    // 10) with reach 5 looks 5 units far, not 50.
    ray.direction = glm::normalize(ray.direction);
    std::optional<RayHit> nearest;
    for (Collider* collider : Use<PhysicsWorld>().Colliders()) {
        if (!Counts(*collider, space, layers)) continue;
        const std::optional<RayHit> hit = collider->Raycast(ray);
        // Of equally near hits, the collider enabled first wins.
        if (hit && hit->distance <= reach && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Ref<Collider>> Overlapping(const Hull& hull, Space space, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Use<PhysicsWorld>().Colliders()) {
        if (Counts(*collider, space, layers) && Overlap(collider->Hulls(), {&hull, 1}, space))
            found.push_back(collider);
    }
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers) {
    return Cast(ray, Space::Solid, reach, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping(Hull::Of({center}, radius), Space::Solid, layers);
}

std::optional<RayHit> Physics::Raycast2D(Vec2 origin, Vec2 direction, float reach, LayerMask layers) {
    return Cast({{origin, 0}, {direction, 0}}, Space::Flat, reach, layers);
}

Ref<Collider> Physics::OverlapPoint2D(Vec2 point, LayerMask layers) {
    FrontCollider front;
    for (Collider* collider : Use<PhysicsWorld>().Colliders()) {
        if (Counts(*collider, Space::Flat, layers) && collider->Contains({point, 0})) {
            // Flat hulls all lie at z = 0, so the depth comes from the object.
            front.Offer(*collider, collider->Owner().Position().z);
        }
    }
    return front.collider;
}

void Gravity::Describe(Schema<Gravity>& schema) { NUVI_FIELDS(schema, pull); }

void Gravity::OnDisable() {
    // The Gravity enabled last rules; disabling an earlier one must not unseat it.
    if (ruling_.Pointer() == this) ruling_ = nullptr;
}

}  // namespace nuvi
