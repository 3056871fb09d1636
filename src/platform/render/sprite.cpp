/*
 * Makes sprites from a texture or a part of it, and reads single pixels back from them.
 */
#include "platform/render/sprite.h"

namespace nuvi {

std::shared_ptr<Sprite> Sprite::Make(std::shared_ptr<Texture> texture, Vec2 pivot) {
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    return Make(std::move(texture), whole, pivot);
}

std::shared_ptr<Sprite> Sprite::Make(std::shared_ptr<Texture> texture, PixelRect area, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    const Vec2 corner(area.x, area.y);
    sprite->size = {area.width, area.height};
    sprite->pivot = pivot * sprite->size;
    sprite->trimmed = {{0, 0}, sprite->size};
    // Needs the texture's size, so it must come before the move below.
    sprite->uv = {corner / texture->Size(), (corner + sprite->size) / texture->Size()};
    sprite->texture = std::move(texture);
    return sprite;
}

Rgba Sprite::Sample(Vec2 place) const {
    const Vec2 point = place * size;
    // Without this test, a point in the trimmed margin would read texture pixels beyond the
    // sprite's own rectangle.
    return trimmed.Contains(point) ? texture->Pixels().Sample(TextureCoordinate(point)) : Rgba{};
}

}  // namespace nuvi
