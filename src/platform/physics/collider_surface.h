#pragma once

#include "platform/input/pointer.h"
#include "platform/physics/collider.h"

namespace nuvi {

/// Keeps the foremost of the colliders it is offered: the nearest, then the highest priority, then the smallest.
struct FrontCollider {
    Collider* collider = nullptr;
    float distance = 0;

    void Offer(Collider& other, float otherDistance);
};

/// Gives presses to colliders, as the cameras that draw to the screen see them; the last to draw is asked first.
class ColliderSurface : public PointerSurface {
public:
    explicit ColliderSurface(const std::vector<Collider*>& colliders) : colliders_(colliders) {}

    Ref<Object> Pick(Vec2 point) override;
    std::vector<Vec2> TouchPoints(const Object& object) override;
    std::vector<Ref<Object>> Targets() override;

private:
    const std::vector<Collider*>& colliders_;
};

}  // namespace nuvi
