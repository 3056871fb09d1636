#pragma once

#include "platform/physics/simulation.h"
#include "platform/scene/component.h"

namespace nuvi {

enum class BodyType {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved only by its transform and its velocity.
    Kinematic,
    Static,
};

/// Moves its object, with the solid colliders at and below it as its shape. All values are in world units.
/// Setting the object's position or rotation puts the body there, and keeps its velocity.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema);

    float mass = 1;
    float gravityScale = 1;
    /// The rates, per second, at which the velocity and the spin fade.
    float drag = 0;
    float angularDrag = 0.05f;
    /// 1 for each axis along or about which it is held.
    Vec3 lockMove;
    Vec3 lockTurn;

    BodyType GetType() const { return type_; }
    /// A change brings it to rest.
    void SetType(BodyType type);
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
    bool IsDynamic() const { return type_ == BodyType::Dynamic; }

    Vec3 Velocity() const { return motion_.velocity; }
    void SetVelocity(Vec3 velocity);
    /// Degrees a second about each axis.
    Vec3 Spin() const { return glm::degrees(motion_.spin); }

    /// A force or a torque acts for the next fixed step. Only a dynamic body feels these.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddTorque(Vec3 torque);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Body(Space space) : space_(space) {}

private:
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Stepper;

    /// Takes over what others did to the transform since it was last shown.
    void FollowTransform();
    /// Puts the object at a part of the way through the last step.
    void Show(float fraction);

    Space space_;
    int id_ = 0;
    BodyType type_ = BodyType::Dynamic;
    Simulation::Motion motion_;
    Simulation::Motion before_;
    Simulation::Motion shown_;
    Vec3 force_;
    Vec3 torque_;
    /// The simulation has yet to hear of `motion_`.
    bool edited_ = true;
};

class RigidBody : public Body {
public:
    RigidBody() : Body(Space::Solid) {}
};

/// Keeps its object's z, and turns about z alone.
class RigidBody2D : public Body {
public:
    RigidBody2D() : Body(Space::Flat) {}
};

}  // namespace nuvi
