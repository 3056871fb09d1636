#pragma once

#include "platform/render/renderer.h"
#include "platform/text/lettering.h"

namespace nuvi {

/// A text among the sprites, outside any canvas. Its measures are layout pixels, 100 to a unit.
class WorldText : public Renderer, public Lettering {
public:
    static void Describe(Schema<WorldText>& schema);

    /// What it wraps and shrinks to fit; an axis of 0 is unbounded.
    Vec2 box{0};

    void Draw(DrawList& list) override;
};

}  // namespace nuvi
