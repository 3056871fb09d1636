#pragma once

#include "platform/assets/assets.h"
#include "platform/render/draw_list.h"

namespace nuvi {

/// An unseen picture that the renderers which name it as their `mask` are cut to.
class SpriteMask : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema) { NUVI_FIELDS(schema, sprite); }

    Asset<Sprite> sprite;

    const DrawMask* ForDrawing(bool outside);

private:
    std::array<DrawMask, 2> masks_;
};

}  // namespace nuvi
