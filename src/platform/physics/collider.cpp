/*
 * Holds what all collider shapes share: joining the physics world, caching the hulls and answering
 * queries. `Update` turns the local shape into world hulls and bounds, and does so only when the
 * shape or the transform has changed. The queries run it first, so they also work between steps.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/schema.h"

namespace nuvi {

void Collider::Describe(Schema<Collider>& schema) {
    NUVI_FIELDS(schema, center, trigger, friction, bounce, ignores, touchable, priority);
}

void Collider::OnEnable() { Use<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Use<PhysicsWorld>().Remove(*this); }

void Collider::Update() const {
    const std::pair measures{center, Measures()};
    if (shapedFor_ != measures) {
        // Goes on to the placement below even if the object stood still, because a new shape needs
        // new world hulls.
        shapedFor_ = measures;
        shape_ = Shape();
        ++shapeVersion_;
    } else if (placedFor_ == Owner().WorldVersion()) {
        return;
    }
    placedFor_ = Owner().WorldVersion();
    moved_ = true;
    hulls_.clear();
    const Mat4& world = Owner().WorldMatrix();
    const bool scaledToNothing = Vec3{world[0]} == Vec3{0} || Vec3{world[1]} == Vec3{0};
    // An object flattened along x or y keeps no hulls, so it meets nothing and no ray hits it.
    if (!scaledToNothing) {
        for (const Hull& hull : shape_) hulls_.push_back(hull.Transformed(world, space_));
    }
    bounds_ = ExtentOf(hulls_);
}

const Extent& Collider::Bounds() const {
    Update();
    return bounds_;
}

std::span<const Hull> Collider::Hulls() const {
    Update();
    return hulls_;
}

bool Collider::Contains(Vec3 point) const {
    if (space_ == Space::Flat) point.z = 0;
    const Hull dot = Hull::Of({point});
    // `Bounds` must come first: it runs the update that makes `hulls_` current.
    return Bounds().Overlaps({point, point}) && Overlap(hulls_, {&dot, 1}, space_);
}

bool Collider::Overlaps(const Collider& other) const {
    return space_ == other.space_ && Bounds().Overlaps(other.Bounds()) && Overlap(hulls_, other.hulls_, space_);
}

std::optional<RayHit> Collider::Raycast(const Ray& ray) {
    std::optional<RayHit> nearest;
    for (const Hull& hull : Hulls()) {
        const std::optional<float> distance = EntryDistance(ray, hull, space_);
        // The strict comparison keeps the earlier hull when two are entered at the same distance.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{Owner(), this, *distance, ray.At(*distance)};
        }
    }
    return nearest;
}

}  // namespace nuvi
