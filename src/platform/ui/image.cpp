/*
 * Measures a picture and draws it into a rectangle, whole or filled in part. Draw passes sliced
 * and tiled sprites to the draw list with a shortened box. The rest goes through DrawCut, which
 * makes a textured polygon, cuts it to the filled part and adds it as triangles, so a partial fill
 * needs no mask.
 */
#include "platform/ui/image.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/polygon.h"

namespace nuvi {
namespace {

void AddPolygon(DrawList& list, const DrawStyle& style, const Polygon& polygon, const Rect& box, const Mat4& world,
                Color color) {
    // Kept between calls to reuse their memory, hence the clearing below.
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<uint32_t> fan;
    vertices.clear();
    fan.clear();
    for (const Polygon::Corner& corner : polygon) {
        // The last value is the corner's place in the uncut box, so cutting does not shift it.
        vertices.push_back(
            {world * Vec4(corner.position, 0, 1), corner.uv, ToRgba(color), (corner.position - box.min) / box.Size()});
    }
    // A fan from the first corner covers a convex polygon: four corners give 0 1 2 and 0 2 3.
    // Fewer than three give nothing to draw.
    for (uint32_t i = 2; i < vertices.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
    if (!fan.empty()) list.AddTriangles(style, vertices, fan);
}

/// The direction so many turns anticlockwise from straight up.
Vec2 Spoke(float turns) { return {-std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    NUVI_FIELDS(schema, sprite, color, fit, fill, from, cap, borderScale, texture, material, blend, blocks);
}

Vec2 Image::Measure(Vec2 given) const {
    const Vec2 own = PictureSize();
    // A single given axis scales the other with it: a picture of 200 by 100, given 50 by 0,
    // measures 50 by 25. Sliced and tiled pictures keep their own size on an open axis.
    const float scale = IsSliced() || fit == Fit::Tile ? 1
                        : given.x > 0                  ? given.x / own.x
                        : given.y > 0                  ? given.y / own.y
                                                       : 1;
    return {given.x > 0 ? given.x : own.x * scale, given.y > 0 ? given.y : own.y * scale};
}

Rect Image::PictureBox(const Rect& area) const {
    if (!HasPicture() || (fit != Fit::Auto && fit != Fit::Cover)) return area;
    const Vec2 scales = area.Size() / PictureSize();
    // Cover takes the larger scale and may spill over the area, Auto the smaller. A picture of 200
    // by 100 in a square of 100 becomes 200 by 100 or 100 by 50.
    const Vec2 half =
        PictureSize() * (fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

Rect Image::FilledPart(Rect box) const {
    // `from` names the side that stays, so the opposite edge moves in: with a fill of 0.25 from
    // the left, a width of 80 loses 60. A round fill leaves the box whole.
    const Vec2 missing = box.Size() * (1 - Clamp01(fill));
    if (from == From::Left) box.max.x -= missing.x;
    if (from == From::Right) box.min.x += missing.x;
    if (from == From::Bottom) box.max.y -= missing.y;
    if (from == From::Top) box.min.y += missing.y;
    return box;
}

void Image::Draw(DrawList& list, const Rect& area, const Mat4& world) const {
    // Written as a negation so that a fill that is not a number draws nothing too.
    if (!(fill > 0) || color.a <= 0 || area.Empty()) return;
    if (IsSliced() || (sprite && !texture && fit == Fit::Tile)) {
        const SpriteFill how = IsSliced() ? SpriteFill::Sliced : SpriteFill::Tiled;
        list.AddSprite(*sprite, world, {FilledPart(area), color, how, borderScale, material.get(), blend});
    } else {
        DrawCut(list, area, world);
    }
}

void Image::DrawCut(DrawList& list, const Rect& area, const Mat4& world) const {
    const Rect box = PictureBox(area);
    DrawStyle style{texture.get(), material.get(), blend};
    Polygon whole(box, {{0, 0}, {1, 1}});
    if (sprite && !texture) {
        // The trimmed part keeps its place within the full sprite: 10 to 90 of a width of 100
        // lands at 20 to 180 in a box 200 wide.
        const Vec2 scale = box.Size() / sprite->size;
        whole = Polygon({box.min + sprite->trimmed.min * scale, box.min + sprite->trimmed.max * scale}, sprite->uv);
        style.texture = sprite->texture.get();
    }
    // Cover is cut even when full, since it may reach outside the area.
    if (fill < 1 || fit == Fit::Cover) whole.Cut(FilledPart(box.Intersect(area)));
    if (fill >= 1 || !FillsRound()) return AddPolygon(list, style, whole, box, world, color);

    // A wedge of up to half a turn is convex, so two make any fill.
    const float sign = from == From::Clockwise ? -1 : 1;
    // A fill of 0.75 gives one wedge from 0 to 0.5 and one from 0.5 to 0.75.
    for (float start = 0; start < fill; start += 0.5f) {
        Polygon wedge = whole;
        // One cut through the centre for the wedge's start and one for its end; `sign` mirrors
        // both for a clockwise fill.
        wedge.Cut(box.Center(), sign * Spoke(sign * start));
        wedge.Cut(box.Center(), -sign * Spoke(sign * std::min(fill, start + 0.5f)));
        AddPolygon(list, style, wedge, box, world, color);
    }
    if (!cap) return;
    // One cap for each end of the arc, straight up and where the fill stops. A full circle has
    // returned above and gets none.
    for (float turns : {0.0f, sign * fill}) {
        const Mat4 turned = glm::rotate(glm::translate(world, Vec3(box.Center(), 0)), turns * 2 * kPi, kForward);
        list.AddSprite(*cap, turned, {.box = {-box.Size() / 2.0f, box.Size() / 2.0f}, .color = color});
    }
}

}  // namespace nuvi
