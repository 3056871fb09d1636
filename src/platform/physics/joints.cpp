/*
 * Lists joints in the physics world while they are enabled, and turns each into two world points
 * with the range of distance allowed between them. The length or pin found on a fresh call serves
 * the later ones, so the first call to Holds must be a fresh one.
 */
#include "platform/physics/joints.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/schema.h"

namespace nuvi {
namespace {

constexpr float kShortest = 0.01f;

}  // namespace

void Joint2D::Describe(Schema<Joint2D>& schema) { NUVI_FIELDS(schema, connected, anchor); }

void Joint2D::OnEnable() {
    joinedTo_.reset();
    Use<PhysicsWorld>().joints.push_back(this);
}

void Joint2D::OnDisable() { std::erase(Use<PhysicsWorld>().joints, this); }

void DistanceJoint2D::Describe(Schema<DistanceJoint2D>& schema) {
    schema.Inherit<Joint2D>();
    NUVI_FIELDS(schema, length, rope);
}

std::optional<Joint2D::Hold> DistanceJoint2D::Holds(bool fresh) {
    if (!connected) return std::nullopt;
    const Vec2 far = connected->Owner().Position();
    // Kept above 0, since a largest length of 0 would make this a hinge.
    if (fresh) foundLength_ = std::max(glm::distance(OwnEnd(), far), kShortest);
    const float most = length > 0 ? length : foundLength_;
    return Hold{{OwnEnd(), far}, rope ? 0 : most, most};
}

std::optional<Joint2D::Hold> HingeJoint2D::Holds(bool fresh) {
    // Stored in the frame of `connected`, the pin travels and turns with it; without one it stays
    // put in the world.
    if (fresh) pin_ = connected ? connected->Owner().ToLocal({OwnEnd(), 0}) : Vec3{OwnEnd(), 0};
    return Hold{{OwnEnd(), connected ? connected->Owner().ToWorld(pin_) : pin_}};
}

}  // namespace nuvi
