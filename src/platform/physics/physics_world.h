#pragma once

#include "platform/physics/collider_surface.h"
#include "platform/physics/contacts.h"
#include "platform/physics/stepper.h"

namespace nuvi {

/// The live colliders, bodies and joints of a run. Game code uses `Physics` and the components.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    void OnPhase(Phase phase) override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    /// In the order of their enabling.
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    std::vector<Joint2D*> joints;

private:
    void Step();
    void AssignBodies();
    static void Glide(Body& body);

    std::vector<Collider*> colliders_;
    std::vector<Body*> bodies_;
    int lastId_ = 0;
    Stepper flat_{Space::Flat};
    Stepper solid_{Space::Solid};
    Contacts contacts_;
    ColliderSurface surface_{colliders_};
};

}  // namespace nuvi
