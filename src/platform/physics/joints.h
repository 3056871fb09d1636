#pragma once

#include "platform/physics/body.h"

namespace nuvi {

/// Ties its object, with or without a body of its own, to another flat body.
class Joint2D : public Component {
public:
    static void Describe(Schema<Joint2D>& schema);

    Ref<RigidBody2D> connected;
    /// On its own object, in local units.
    Vec2 anchor;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class Stepper;

    /// Where it holds in the world, and how far apart its ends may be.
    struct Hold {
        Vec2 ends[2];
        float minLength = 0;
        float maxLength = 0;
    };
    /// Asked at each step. `fresh`: it is newly enabled, or `connected` has changed.
    virtual std::optional<Hold> Holds(bool fresh) = 0;

    Vec2 OwnEnd() const { return Owner().ToWorld({anchor, 0}); }

private:
    /// Empty before its first step.
    std::optional<Ref<RigidBody2D>> joinedTo_;
};

/// A rod or a rope to the origin of `connected`; without one it does nothing.
class DistanceJoint2D : public Joint2D {
public:
    static void Describe(Schema<DistanceJoint2D>& schema);

    /// In world units; 0 takes the distance at the moment of joining.
    float length = 0;
    /// The ends may come nearer.
    bool rope = false;

private:
    std::optional<Hold> Holds(bool fresh) override;

    float foundLength_ = 0;
};

/// A pin through `anchor` and `connected`, or else the world, where they are at the moment of joining.
class HingeJoint2D : public Joint2D {
private:
    std::optional<Hold> Holds(bool fresh) override;

    Vec3 pin_;
};

}  // namespace nuvi
