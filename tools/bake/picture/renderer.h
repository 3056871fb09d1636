#pragma once

#include "bake/picture/drawing.h"
#include "bake/picture/image.h"

namespace nuvi::bake {

/// A box that surely holds all that the drawing paints.
Box MeasureDrawing(const Drawing& drawing);

/// What lies in `box`, on `width` x `height` pixels.
Image RenderDrawing(const Drawing& drawing, const Box& box, int width, int height);

}  // namespace nuvi::bake
