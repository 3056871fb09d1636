#pragma once

#include "platform/assets/assets.h"
#include "platform/render/draw_list.h"

namespace nuvi {

/// What is below its object shows, and can be pressed, only inside the object's rectangle.
class Clip : public Component {
public:
    static void Describe(Schema<Clip>& schema) { NUVI_FIELDS(schema, shape); }

    /// Also cuts to this picture, stretched over the rectangle.
    Asset<Sprite> shape;

    /// Null without a shape. Good until the next call.
    const DrawMask* Mask(const Rect& area, const Mat4& world);

private:
    DrawMask mask_;
};

}  // namespace nuvi
