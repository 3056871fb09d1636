#pragma once

#include "platform/physics/hull.h"
#include "platform/scene/component.h"

namespace nuvi {

class Body;
class Collider;

struct RayHit {
    Ref<Object> object;
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point;
    /// The texture coordinates, on a mesh.
    Vec2 uv;
};

/// A shape that takes presses, meets other colliders of its space and is found by queries. It follows its object's
/// transform and its own fields at once. colliders.h has the shapes; docs/physics.md tells the rules.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Vec3 center;
    /// Reports what enters it, and stops nothing.
    bool trigger = false;
    float friction = 0.4f;
    float bounce = 0;
    /// The layers that it passes through without a report.
    LayerMask ignores{0};
    /// False lets presses through.
    bool touchable = true;
    /// Of colliders that are equally near, the one with the highest takes a press; then the smallest.
    int priority = 0;

    Space GetSpace() const { return space_; }
    /// In the world. A flat collider's lie at z = 0.
    const Extent& Bounds() const;
    std::span<const Hull> Hulls() const;
    /// These three ask the shapes as they are now, also of a collider that is switched off.
    bool Contains(Vec3 point) const;
    bool Overlaps(const Collider& other) const;
    /// The ray's direction has length 1. A ray that starts inside misses.
    virtual std::optional<RayHit> Raycast(const Ray& ray);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Space space) : space_(space) {}

    /// The shape in its object's space, about `center`.
    virtual std::vector<Hull> Shape() const = 0;
    /// Changes whenever `Shape` does, `center` aside.
    virtual Vec4 Measures() const = 0;

private:
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Stepper;

    void Update() const;

    Space space_;
    /// Rises with each enabling of any collider, and so orders the reports.
    int id_ = 0;
    /// The nearest live body of its space at or above it, as of this step.
    Body* body_ = nullptr;

    mutable std::vector<Hull> shape_;
    mutable std::vector<Hull> hulls_;
    mutable Extent bounds_;
    mutable std::optional<std::pair<Vec3, Vec4>> shapedFor_;
    mutable uint32_t placedFor_ = 0;
    mutable int shapeVersion_ = 0;
    /// Its hulls have changed since the contacts were last looked for.
    mutable bool moved_ = true;
};

}  // namespace nuvi
