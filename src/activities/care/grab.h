#pragma once

#include "platform/scene/object.h"

namespace nuvi {

class Camera;

/// How a finger holds a thing: it keeps its depth on the screen, and its offset from the finger.
struct Grab {
    float depth = 0;
    Vec3 offset{0};

    static Grab Of(const Object& object, const Camera& camera);
    /// Where the thing belongs now, in the world.
    Vec3 Target(const Camera& camera) const;
};

}  // namespace nuvi
