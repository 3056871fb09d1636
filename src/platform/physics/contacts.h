#pragma once

#include <map>

#include "platform/physics/collider.h"
#include "platform/physics/simulation.h"

namespace nuvi {

/// Knows which colliders touch, and tells their objects when that begins, lasts and ends.
class Contacts {
public:
    /// `colliders` are in the order of their ids; `touches` are what the simulations found in this step.
    void Find(const std::vector<Collider*>& colliders, const std::vector<Simulation::Touch>& touches);
    /// First the ends, then the others; each by the order in which the colliders were enabled.
    void Report();

private:
    struct Contact {
        Ref<Collider> colliders[2];
        /// The objects of their bodies, which are told as well.
        Ref<Object> bodies[2];
        bool trigger = false;
        /// Found by a simulation, and so anew in each step.
        bool simulated = false;
        Vec3 point;
        /// From the first toward the second.
        Vec3 normal;
        /// Of the second against the first, before the step.
        Vec3 approach;
        bool reported = false;
        bool over = false;
    };
    enum class Stage { Enter, Stay, Exit };

    static bool MayMeet(const Collider& a, const Collider& b);
    static bool IsSimulated(const Collider& a, const Collider& b);
    void Note(Collider& a, Collider& b, const Simulation::Touch* touch);
    static void Tell(const Contact& contact, Stage stage);

    std::map<std::pair<int, int>, Contact> contacts_;
};

}  // namespace nuvi
