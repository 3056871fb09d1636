/*
 * Builds a strip of triangles that faces the current view, two vertices for each point and two
 * triangles for each stretch between points. Fewer than two points draw nothing.
 */
#include "platform/render/line_renderer.h"

namespace nuvi {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    NUVI_FIELDS(schema, width, points, local, color, sprite);
    DescribeRenderer(schema);
}

void LineRenderer::Draw(DrawList& list) {
    const auto count = static_cast<uint32_t>(points.size());
    if (count < 2) return;
    const auto at = [&](uint32_t i) { return local ? Owner().ToWorld(points[i]) : points[i]; };
    const Vec3 forward = list.CurrentView().rotation * kForward;
    const Rect uv = sprite ? sprite->uv : Rect{};

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < count; ++i) {
        // The direction runs from the point before to the point after, or from or to the point
        // itself at an end. `max` comes before the subtraction, as the unsigned 0 - 1 would wrap.
        const Vec3 across = glm::cross(forward, at(std::min(i + 1, count - 1)) - at(std::max(i, 1u) - 1));
        // The floor avoids a division by zero where neighbours coincide.
        const Vec3 side = across * (width / 2 / std::max(glm::length(across), 1e-6f));
        const float u = Lerp(uv.min.x, uv.max.x, static_cast<float>(i) / static_cast<float>(count - 1));
        vertices.push_back({at(i) - side, {u, uv.min.y}, ToRgba(color)});
        vertices.push_back({at(i) + side, {u, uv.max.y}, ToRgba(color)});
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
    list.AddTriangles({sprite ? sprite->texture.get() : nullptr}, vertices, indices);
}

}  // namespace nuvi
