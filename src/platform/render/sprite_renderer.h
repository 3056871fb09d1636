#pragma once

#include "platform/render/renderer.h"

namespace nuvi {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    Asset<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    /// In units; zero is the sprite's own.
    Vec2 size;
    SpriteFill fill = SpriteFill::Sliced;
    Asset<Material> material;
    Blend blend = Blend::Alpha;

    /// In the object's own space.
    Rect Bounds() const;
    /// What it covers in the world, seen along z.
    Rect WorldBounds() const;
    void Draw(DrawList& list) override;
};

}  // namespace nuvi
