/*
 * Declares the concrete colliders, flat and solid, each of which chooses its space in its
 * constructor. `Shape` describes the collider as hulls about `center`, and `Measures` packs what
 * that shape depends on into four numbers. The base class compares those numbers to decide when to
 * call `Shape` again, so a new field that affects the shape must also reach `Measures`.
 */
#pragma once

#include "platform/physics/collider.h"

// The shapes, in their object's local units.
namespace nuvi {

class BoxCollider2D : public Collider {
public:
    static void Describe(Schema<BoxCollider2D>& schema);
    BoxCollider2D() : Collider(Space::Flat) {}
    Vec2 size{1};

private:
    std::vector<Hull> Shape() const override { return {Hull::Rectangle(center, size)}; }
    // The unused places hold constants, so only a change of `size` shows.
    Vec4 Measures() const override { return {size, 0, 0}; }
};

class CircleCollider2D : public Collider {
public:
    static void Describe(Schema<CircleCollider2D>& schema);
    CircleCollider2D() : Collider(Space::Flat) {}
    float radius = 0.5f;

private:
    // One point with a radius is a disc.
    std::vector<Hull> Shape() const override { return {Hull::Of({center}, radius)}; }
    Vec4 Measures() const override { return Vec4{radius}; }
};

/// Fills `size`, with round ends along its longer side.
class CapsuleCollider2D : public Collider {
public:
    static void Describe(Schema<CapsuleCollider2D>& schema);
    CapsuleCollider2D() : Collider(Space::Flat) {}
    Vec2 size{1, 2};

private:
    std::vector<Hull> Shape() const override;
    // Both lengths count here, since `Shape` takes the direction and the radius from them.
    Vec4 Measures() const override { return {size, 0, 0}; }
};

/// A filled outline, which may be concave.
class PolygonCollider2D : public Collider {
public:
    static void Describe(Schema<PolygonCollider2D>& schema);
    PolygonCollider2D() : Collider(Space::Flat) {}

    // Hands out a copy, so changing the result leaves the collider as it is; new points go in
    // through `SetPoints`.
    std::vector<Vec2> Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    // The points moved by `center`; what the filled and the open shape have in common.
    std::vector<Vec2> Outline() const;

private:
    // Hulls are convex, so a concave outline has to be cut into triangles.
    std::vector<Hull> Shape() const override { return Triangulate(Outline()); }
    // The points do not fit into four numbers, so the count of edits stands for them.
    Vec4 Measures() const override { return Vec4{static_cast<float>(edits_)}; }

    std::vector<Vec2> points_;
    int edits_ = 0;
};

/// An open line through its points.
class EdgeCollider2D : public PolygonCollider2D {
private:
    // Replaces only the hulls; the points and their edit count come from the polygon.
    std::vector<Hull> Shape() const override;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    BoxCollider() : Collider(Space::Solid) {}
    Vec3 size{1};

private:
    std::vector<Hull> Shape() const override { return {Hull::Box(center, size)}; }
    Vec4 Measures() const override { return {size, 0}; }
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);
    SphereCollider() : Collider(Space::Solid) {}
    float radius = 0.5f;

private:
    std::vector<Hull> Shape() const override { return {Hull::Of({center}, radius)}; }
    Vec4 Measures() const override { return Vec4{radius}; }
};

/// Stands along y; `height` takes in both ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);
    CapsuleCollider() : Collider(Space::Solid) {}
    float radius = 0.5f;
    float height = 2;

private:
    std::vector<Hull> Shape() const override;
    // The full height, ends included; `Shape` takes the radius off it.
    Vec4 Measures() const override { return {radius, height, 0, 0}; }
};

}  // namespace nuvi
