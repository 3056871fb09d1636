/*
 * Builds the hulls of the shapes that need more than one expression, and names the fields of every
 * shape for its schema. A capsule is a segment with a radius, a polygon is an outline moved by
 * `center`, and an edge collider is one hull for each piece of that outline.
 */
#include "platform/physics/colliders.h"

#include "platform/scene/schema.h"

namespace nuvi {
namespace {

Hull Capsule(Vec3 center, Vec3 axis, float length, float radius) {
    // The radius adds the round ends, so they are taken off the segment: length 2 and radius 0.5
    // give points 0.5 to either side. When the length is no more than twice the radius, both
    // points fall on the centre and a ball remains.
    const Vec3 half = axis * std::max(length / 2 - radius, 0.0f);
    return Hull::Of({center - half, center + half}, radius);
}

}  // namespace

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    NUVI_FIELDS(schema, size);
    schema.Inherit<Collider>();
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    NUVI_FIELDS(schema, radius);
    schema.Inherit<Collider>();
}

void CapsuleCollider2D::Describe(Schema<CapsuleCollider2D>& schema) {
    NUVI_FIELDS(schema, size);
    schema.Inherit<Collider>();
}

std::vector<Hull> CapsuleCollider2D::Shape() const {
    // A size of 1 by 2 stands upright with length 2 and radius 0.5.
    return {Capsule(center, size.x > size.y ? kRight : kUp, std::max(size.x, size.y), std::min(size.x, size.y) / 2)};
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& schema) {
    schema.Property<&PolygonCollider2D::Points, &PolygonCollider2D::SetPoints>("points");
    schema.Inherit<Collider>();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // `Measures` returns this count, so without the increase the old shape would stay in use.
    ++edits_;
}

std::vector<Vec2> PolygonCollider2D::Outline() const {
    std::vector<Vec2> outline = points_;
    for (Vec2& point : outline) point += Vec2{center};
    return outline;
}

std::vector<Hull> EdgeCollider2D::Shape() const {
    const std::vector<Vec2> line = Outline();
    std::vector<Hull> edges;
    // Four points give three edges, as the last is not joined to the first. Fewer than two give
    // none.
    for (size_t i = 1; i < line.size(); ++i) edges.push_back(Hull::Of({{line[i - 1], 0}, {line[i], 0}}));
    return edges;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    NUVI_FIELDS(schema, size);
    schema.Inherit<Collider>();
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    NUVI_FIELDS(schema, radius);
    schema.Inherit<Collider>();
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    NUVI_FIELDS(schema, radius, height);
    schema.Inherit<Collider>();
}

std::vector<Hull> CapsuleCollider::Shape() const { return {Capsule(center, kUp, height, radius)}; }

}  // namespace nuvi
