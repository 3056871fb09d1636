/*
 * Keeps a body's motion and its object's transform in agreement. `motion_` is the newest state,
 * `before_` the start of the blend that `Show` makes toward it, and `shown_` the pose last
 * exchanged with the transform. `FollowTransform` finds outside changes by comparing the transform
 * with `shown_`, and `Show` renews that record after it writes. Whatever changes `motion_` by hand
 * also sets `edited_`.
 */
#include "platform/physics/body.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/schema.h"

namespace nuvi {
namespace {

/// A smaller difference between the transform and what was shown is rounding.
constexpr float kNoise = 1e-4f;

}  // namespace

void Body::Describe(Schema<Body>& schema) {
    schema.Property<&Body::GetType, &Body::SetType>("type");
    schema.Property<&Body::Velocity, &Body::SetVelocity>("velocity");
    NUVI_FIELDS(schema, mass, gravityScale, drag, angularDrag, lockMove, lockTurn);
    NUVI_OPERATIONS(schema, SetKinematic);
}

void Body::OnEnable() {
    motion_.position = Owner().Position();
    motion_.rotation = Owner().Rotation();
    before_ = shown_ = motion_;
    Use<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() { Use<PhysicsWorld>().Remove(*this); }

void Body::SetType(BodyType type) {
    if (std::exchange(type_, type) == type) return;
    // Velocity and spin are left out and so become zero. The body restarts from the pose on view,
    // not from the end of a step that is only partly shown.
    motion_ = before_ = {shown_.position, shown_.rotation};
    force_ = torque_ = {};
    edited_ = true;
}

void Body::SetVelocity(Vec3 velocity) {
    motion_.velocity = velocity;
    edited_ = true;
}

void Body::AddForce(Vec3 force) {
    if (IsDynamic()) force_ += force;
}

void Body::AddImpulse(Vec3 impulse) {
    // Takes effect at once: an impulse of 10 on a mass of 2 adds 5 to the velocity.
    if (IsDynamic()) SetVelocity(Velocity() + impulse / mass);
}

void Body::AddTorque(Vec3 torque) {
    if (IsDynamic()) torque_ += torque;
}

// Axis by axis, so that a body which is steered along x still falls at its full speed.
void Body::FollowTransform() {
    const Vec3 position = Owner().Position();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(position[axis] - shown_.position[axis]) <= kNoise) continue;
        // All three change together, or `Show` would glide from the old place to the new one.
        motion_.position[axis] = before_.position[axis] = shown_.position[axis] = position[axis];
        edited_ = true;
    }
    if (const Quat rotation = Owner().Rotation(); rotation != shown_.rotation) {
        motion_.rotation = before_.rotation = shown_.rotation = rotation;
        edited_ = true;
    }
}

void Body::Show(float fraction) {
    const Vec3 position = Lerp(before_.position, motion_.position, fraction);
    if (position != shown_.position) Owner().SetPosition(position);
    if (before_.rotation != motion_.rotation) Owner().SetRotation(Lerp(before_.rotation, motion_.rotation, fraction));
    // Reads the pose back, since the transform may round what was set, and `FollowTransform` would
    // take the difference for an outside move.
    shown_ = {Owner().Position(), Owner().Rotation()};
}

}  // namespace nuvi
