#pragma once

#include "platform/render/renderer.h"

namespace nuvi {

/// A renderer whose triangles a ray can meet.
class Surface : public Renderer {
public:
    Color color = kWhite;
    Asset<Material> material;

    /// The ray, and the point that it gives, are in the world; `uv` runs across the whole picture.
    virtual std::optional<SurfaceHit> Raycast(const Ray& ray) = 0;
    /// The material's numbers and colours can be animated by their names.
    std::optional<Property> FindProperty(std::string_view name) override;
};

}  // namespace nuvi
