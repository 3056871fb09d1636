/*
 * Keeps the live colliders and bodies and drives both simulations. A fixed step matches colliders
 * with bodies, moves the kinematic ones, runs the flat and then the solid stepper, and hands the
 * touches of both to the contacts. The input phase of each frame only shows bodies between steps.
 */
#include "platform/physics/physics_world.h"

#include <unordered_map>

namespace nuvi {

PhysicsWorld::PhysicsWorld() { Use<Input>().AddSurface(surface_); }

void PhysicsWorld::Add(Collider& collider) {
    // Colliders and bodies draw on one counter, so no two share an id. It starts from 1, which
    // leaves 0 for a collider that has been removed.
    collider.id_ = ++lastId_;
    collider.moved_ = true;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.id_ = 0;
    std::erase(colliders_, &collider);
}

void PhysicsWorld::Add(Body& body) {
    body.id_ = ++lastId_;
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) { std::erase(bodies_, &body); }

void PhysicsWorld::OnPhase(Phase phase) {
    if (phase == Phase::FixedStep) Step();
    if (phase != Phase::Input) return;
    // Steps and frames do not keep time, so each frame shows a moment between the last two steps.
    for (Body* body : bodies_) {
        body->FollowTransform();
        body->Show(Time::FixedFraction());
    }
}

void PhysicsWorld::Step() {
    AssignBodies();
    for (Body* body : bodies_) {
        body->FollowTransform();
        body->Show(1);
        if (!body->IsDynamic()) Glide(*body);
    }
    std::vector<Simulation::Touch> touches;
    flat_.Step(bodies_, colliders_, joints, touches);
    solid_.Step(bodies_, colliders_, joints, touches);
    // Bodies take their final places before contacts are looked for.
    for (Body* body : bodies_) body->Show(1);
    contacts_.Find(colliders_, touches);
    contacts_.Report();
}

void PhysicsWorld::AssignBodies() {
    std::unordered_map<const Object*, Body*> owners;
    for (Body* body : bodies_) owners.emplace(&body->Owner(), body);
    for (Collider* collider : colliders_) {
        collider->body_ = nullptr;
        if (owners.empty()) continue;
        // Climbs from the collider's own object, so the nearest body above it wins; one of the
        // other space is passed over.
        for (Object* object = &collider->Owner(); object && !collider->body_; object = object->Parent().Pointer()) {
            const auto found = owners.find(object);
            if (found != owners.end() && found->second->space_ == collider->space_) collider->body_ = found->second;
        }
    }
}

void PhysicsWorld::Glide(Body& body) {
    Simulation::Motion& motion = body.motion_;
    // Saved before anything moves, also for bodies that stay where they are.
    body.before_ = motion;
    if (body.type_ != BodyType::Kinematic) return;
    motion.position += motion.velocity * Time::kFixedStep;
    if (const float rate = glm::length(motion.spin); rate > 0) {
        // The length of `spin` is the rate and its direction the axis, hence the check against 0.
        // Multiplying from the left turns about world axes, and normalizing stops rounding errors
        // from piling up.
        motion.rotation = glm::normalize(glm::angleAxis(rate * Time::kFixedStep, motion.spin / rate) * motion.rotation);
    }
}

}  // namespace nuvi
