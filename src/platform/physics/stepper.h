#pragma once

#include <map>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace nuvi {

class Joint2D;

/// Keeps the simulation of one space like the scene, and steps it. There is none while no body is dynamic.
class Stepper {
public:
    explicit Stepper(Space space) : space_(space) {}

    /// Moves the dynamic bodies of its space by a fixed step, and appends what touched.
    void Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders,
              const std::vector<Joint2D*>& joints, std::vector<Simulation::Touch>& touches);

private:
    /// A collider as it lies in its simulated body.
    struct Placed {
        const Collider* collider = nullptr;
        int id = 0;
        int shapeVersion = 0;
        Mat4 matrix{1};
        float friction = 0;
        float bounce = 0;
        Layer layer;
        uint64_t ignores = 0;

        bool IsLike(const Placed& other) const;
    };
    /// A dynamic body, or one solid collider that belongs to none.
    struct Entry {
        Simulation::Dynamics dynamics;
        std::vector<Placed> parts;
        Mat4 frame{1};
        bool wanted = false;
    };

    Mat4 FrameOf(const Object& object) const;
    static Placed Place(const Collider& collider, const Mat4& frame);
    /// True when the simulated body had to be made anew.
    bool Keep(int id, const Simulation::Dynamics& dynamics, std::vector<Placed> parts,
              const Simulation::Motion& motion);
    void KeepBody(Body& body, const std::vector<Collider*>& colliders);
    void KeepObstacle(const Collider& collider);
    void KeepJoints(const std::vector<Joint2D*>& joints);
    void TakeResult(Body& body);

    Space space_;
    std::unique_ptr<Simulation> simulation_;
    std::map<int, Entry> entries_;
    std::vector<Simulation::Link> links_;
};

}  // namespace nuvi
