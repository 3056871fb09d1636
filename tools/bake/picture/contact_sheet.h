#pragma once

#include "bake/picture/sprite.h"

namespace nuvi::bake {

/// The sprites side by side for a person to look at, each with its name, size, box and pivot.
Image MakeContactSheet(const std::vector<Sprite>& sprites);

/// Paints the sprite with its pivot at the pen's origin, one unit to a layout pixel. `pixels` is its image.
void PaintSprite(cairo_t* pen, const SpriteLayout& layout, const Canvas& pixels, double opacity = 1);

/// Writes a line of text in ink from that point on the baseline.
void PaintLabel(cairo_t* pen, double x, double y, const std::string& text);

}  // namespace nuvi::bake
