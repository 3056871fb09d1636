#pragma once

#include "platform/render/shapes.h"
#include "platform/render/surface.h"

namespace nuvi {

/// A solid thing made of rounded shapes, under the camera's soft light.
class MeshRenderer : public Surface {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    /// Laid over the shapes' colours.
    Asset<Sprite> sprite;
    float gloss = 0.25f;

    const std::vector<Shape>& Shapes() const { return shapes_; }
    /// Equal lists of shapes share one mesh.
    void SetShapes(std::vector<Shape> shapes);
    /// Null without shapes.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }

    void Draw(DrawList& list) override;
    bool IsSolid() const override { return mesh_ && color.a >= 1 && !mesh_->Translucent(); }
    std::optional<SurfaceHit> Raycast(const Ray& ray) override;

private:
    std::vector<Shape> shapes_;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace nuvi
