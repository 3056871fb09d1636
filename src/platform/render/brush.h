#pragma once

#include "platform/render/sprite.h"

namespace nuvi {

struct Brush {
    /// Its alpha is the most that paint builds up to.
    Color color = kWhite;
    bool erase = false;
    /// As a share of the texture's width.
    float radius = 0.03f;
    /// The share of the radius at full strength, before it fades to the rim.
    float hardness = 0.4f;
    /// How much of the way one dab goes.
    float flow = 0.5f;
};

/// Puts one round dab on a texture, as far as the alpha of `mask` allows, and only inside `area`.
/// Gives whether any of it landed.
bool Dab(Texture& texture, Vec2 uv, const Brush& brush, const Sprite* mask, Rect area = {{0, 0}, {1, 1}});

/// Prints a picture on a texture, centred on `uv` and `width` wide as a share of the texture, as far as the alpha
/// of `mask` allows. Gives whether any of it landed.
bool Print(Texture& texture, Vec2 uv, const Sprite& picture, float width, const Sprite* mask);

}  // namespace nuvi
