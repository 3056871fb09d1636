/*
 * Keeps a text's layout until something that shapes it changes, and draws it as textured quads.
 * `DrawLetters` does no layout of its own, so `LayOut` has to come first; it takes the glyphs,
 * frame and weight from that call but reads the colours, outline and shadow afresh. The layers go
 * over the same glyphs from back to front: shadow, outline, letters.
 */
#include "platform/text/lettering.h"

#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"

namespace nuvi {
namespace {

/// How much a distance field's value changes over one em.
constexpr float kFieldPerEm = 0.5f * Font::kFieldEm / Font::kFieldSpread;
// In units of the field's value, of which 0.5 lies between the edge and the outer limit. At 2.5 an
// em this is 0.168 em, about a sixth.
constexpr float kWidestOutline = 0.42f;
constexpr float kShadowBlur = 0.07f;
const Rect kCaretInEms{{0.04f, -0.45f}, {0.11f, 0.45f}};

void AddQuad(DrawList& list, const DrawStyle& style, const Mat4& world, const Rect& box, const Rect& uv, Color color,
             Vec2 edge) {
    const Rgba rgba = ToRgba(color);
    const auto corner = [&](float x, float y) {
        const Vec2 at(x, y);
        return Vertex{world * Vec4(box.min + box.Size() * at, 0, 1), uv.min + uv.Size() * at, rgba, edge};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    list.AddQuads(style, quad);
}

}  // namespace

const TextLayout& Lettering::LayOut(Vec2 box) {
    const TextFrame frame{box, Fraction(align), size, size * shrink, lineSpacing, wrap};
    // Colours, outline and shadow are not compared, as they do not move a glyph.
    if (frame != frame_ || text != laidOutText_ || bold != laidOutBold_) {
        layout_ = LayOutText(Use<GlyphAtlas>().GetFont(bold), text, frame);
        frame_ = frame;
        laidOutText_ = text;
        laidOutBold_ = bold;
    }
    return layout_;
}

void Lettering::DrawLetters(DrawList& list, const Rect& area, const Mat4& world, bool caret) const {
    if (color.a <= 0 || layout_.size <= 0) return;
    list.NoteWords(laidOutText_);
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    // Aligns the box of the layout in `area`: at `Center`, a box 200 wide in an area of 300 starts
    // 50 from the left. An axis of 0 puts the origin on the aligned point itself.
    const Vec2 corner = area.min + (area.Size() - frame_.box) * frame_.align;
    const auto inEms = [&](Vec2 pen, const Rect& box) {
        return Rect{corner + pen + box.min * layout_.size, corner + pen + box.max * layout_.size};
    };
    const auto layer = [&](Color ink, float drop, Vec2 edge) {
        for (const TextLayout::Glyph& glyph : layout_.glyphs) {
            const GlyphAtlas::Entry& entry = atlas.Find(laidOutBold_, glyph.id);
            if (!entry.page) continue;
            AddQuad(list, {entry.page, &atlas.GetMaterial()}, world, inEms(glyph.pen - Vec2(0, drop), entry.box),
                    entry.uv, ink, edge);
        }
    };
    const Color fade(1, 1, 1, color.a);
    // With a `size` of 56, an outline of 5.6 is 0.1 em and grows the letters by 0.25; one of 14
    // would give 0.625 and is held at the limit.
    const float growth = std::min(outline / size * kFieldPerEm, kWidestOutline);
    // The drop shrinks with the letters: a shadow of 4 on a size of 56 falls by 2 when the text is
    // laid out at 28. It takes the outline's growth too, so it matches the outlined shape.
    if (shadow != 0) layer(shadowColor * fade, shadow * layout_.size / size, {growth, kShadowBlur});
    if (outline > 0) layer(outlineColor * fade, 0, {growth, 0});
    layer(color, 0, {0, 0});
    if (caret) AddQuad(list, {}, world, inEms(layout_.end, kCaretInEms), {}, color, {0, 0});
}

}  // namespace nuvi
