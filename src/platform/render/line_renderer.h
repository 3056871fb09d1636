#pragma once

#include "platform/render/renderer.h"

namespace nuvi {

/// A ribbon through some points, facing the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    /// In units of the world.
    float width = 0.1f;
    std::vector<Vec3> points;
    /// The points are in the object's own space and not in the world.
    bool local = false;
    Color color = kWhite;
    /// Stretched along the line.
    Asset<Sprite> sprite;

    void Draw(DrawList& list) override;
};

}  // namespace nuvi
