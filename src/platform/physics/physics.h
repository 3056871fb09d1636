#pragma once

#include "platform/physics/collider.h"

namespace nuvi {

/// Questions to the live colliders, triggers too, as they stand now. Lists come in the order of enabling.
class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::max();

    /// The nearest 3D collider along a ray.
    static std::optional<RayHit> Raycast(const Ray& ray, float reach = kEndless, LayerMask layers = {});
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});

    static std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float reach = kEndless, LayerMask layers = {});
    /// Of the flat colliders at a point, the one that a press would take: the smallest z, then by priority.
    static Ref<Collider> OverlapPoint2D(Vec2 point, LayerMask layers = {});
};

/// The pull on all bodies while this is live; without one it is 9.81 downward.
class Gravity : public Component {
public:
    static void Describe(Schema<Gravity>& schema);
    static Vec3 Current() { return (ruling_ ? ruling_->pull : Vec3{0, -kUsual, 0}); }

    Vec3 pull{0, -kUsual, 0};

    void OnEnable() override { ruling_ = this; }
    void OnDisable() override;

private:
    static constexpr float kUsual = 9.81f;
    static inline Ref<Gravity> ruling_;
};

}  // namespace nuvi
