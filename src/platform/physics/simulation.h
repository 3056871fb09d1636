#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/hull.h"

namespace nuvi {

/// What moves bodies and keeps them apart: a library behind plain values. Triggers and queries do not go through it.
class Simulation {
public:
    /// Chosen by the caller, from 1 up.
    using Id = int;

    /// A solid collider, in the frame of its body.
    struct Part {
        Id id = 0;
        std::vector<Hull> hulls;
        float friction = 0;
        float bounce = 0;
        uint64_t layer = 0;
        uint64_t ignoredLayers = 0;

        bool Meets(const Part& other) const { return !(ignoredLayers & other.layer) && !(other.ignoredLayers & layer); }
    };

    struct Dynamics {
        /// 0 for something that nothing pushes.
        float mass = 0;
        Vec3 gravity;
        float drag = 0;
        float angularDrag = 0;
        /// 1 for each axis along or about which the body may move, else 0.
        Vec3 freeToMove{1};
        Vec3 freeToTurn{1};
        bool operator==(const Dynamics&) const = default;
    };

    struct Motion {
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        Vec3 velocity;
        /// Radians a second about each axis.
        Vec3 spin;
    };

    /// A joint of the flat world. Each end is a point in the frame of a body, or in the world for body 0.
    struct Link {
        Id bodies[2] = {};
        Vec2 anchors[2];
        /// Both 0 for a hinge.
        float minLength = 0;
        float maxLength = 0;
        bool operator==(const Link&) const = default;
    };

    struct Touch {
        Id parts[2] = {};
        Vec3 point;
        /// From the first part toward the second.
        Vec3 normal;
    };

    virtual ~Simulation() = default;

    virtual void Add(Id body, const Dynamics& dynamics, const std::vector<Part>& parts, const Motion& motion) = 0;
    virtual void Remove(Id body) = 0;
    virtual void SetMotion(Id body, const Motion& motion) = 0;
    virtual Motion MotionOf(Id body) const = 0;
    virtual void AddAngularImpulse(Id body, Vec3 impulse) = 0;
    /// The joints that hold from now on. Removing a body drops them all.
    virtual void SetLinks(const std::vector<Link>&) {}
    /// Appends the parts that touched during the step; a pair may come more than once.
    virtual void Step(float seconds, std::vector<Touch>& touches) = 0;
};

std::unique_ptr<Simulation> MakeFlatSimulation();
std::unique_ptr<Simulation> MakeSolidSimulation();

/// The part of a rotation that is about z, in radians.
inline float TurnAboutZ(Quat rotation) { return 2 * std::atan2(rotation.z, rotation.w); }

}  // namespace nuvi
