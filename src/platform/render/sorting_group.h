#pragma once

#include "platform/render/renderer.h"

namespace nuvi {

/// Draws all renderers on and below its object as one, at its own order, tinted by its colour.
class SortingGroup final : public Renderer {
public:
    static void Describe(Schema<SortingGroup>& schema) {
        DescribeRenderer(schema);
        NUVI_FIELDS(schema, color);
    }

    Color color = kWhite;

    void Draw(DrawList& list) override { list.tint *= color; }
};

}  // namespace nuvi
