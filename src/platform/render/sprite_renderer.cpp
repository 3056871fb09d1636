/*
 * Places a sprite by its object's matrix for drawing, measures what it covers, and prepares the
 * matrices by which masks look up their picture.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nuvi {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    NUVI_FIELDS(schema, sprite, color, flipX, flipY, size, fill, material, blend);
    DescribeRenderer(schema);
}

Rect SpriteRenderer::Bounds() const {
    if (!sprite) return {};
    if (size == Vec2{0}) return sprite->Bounds();
    // The pivot keeps its fraction of the box: in the middle of a width of 4, it puts the corner
    // at -2.
    const Vec2 corner = -sprite->pivot / sprite->size * size;
    return {corner, corner + size};
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect own = Bounds();
    Rect world = Rect::Nothing();
    // A turned box can reach furthest at any corner, so two are not enough.
    for (const Vec2& corner : {own.min, own.max, Vec2{own.min.x, own.max.y}, Vec2{own.max.x, own.min.y}}) {
        const Vec2 seen{Owner().ToWorld(Vec3{corner, 0})};
        world = world.Unite({seen, seen});
    }
    return world;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Mat4 world = Owner().WorldMatrix();
    // Negating an axis mirrors the picture about its pivot, not its middle.
    if (flipX) world[0] = -world[0];
    if (flipY) world[1] = -world[1];
    list.AddSprite(*sprite, world,
                   {Bounds(), color, size == Vec2{0} ? SpriteFill::Stretched : fill, 1 / sprite->pixelsPerUnit,
                    material.get(), blend});
}

const DrawMask* SpriteMask::ForDrawing(bool outside) {
    const Rect box = sprite->Bounds();
    const Mat4 placeToWorld = glm::scale(glm::translate(Owner().WorldMatrix(), Vec3{box.min, 0}), Vec3{box.Size(), 1});
    // Inverted, it leads from the world to fractions of the box. Each value of `outside` has its
    // own entry, which the next such call overwrites.
    masks_[outside] = {sprite.get(), glm::inverse(placeToWorld), outside};
    return &masks_[outside];
}

}  // namespace nuvi
