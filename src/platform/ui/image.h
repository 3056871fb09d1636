#pragma once

#include "platform/assets/assets.h"
#include "platform/render/draw_list.h"

namespace nuvi {

/// A picture in a canvas; without one, a rectangle of plain colour.
class Image : public Component {
public:
    /// `Auto` slices a sprite that has borders, and shows any other whole and in its own shape.
    enum class Fit { Auto, Stretch, Cover, Tile };
    /// Where a partial fill begins. The round ones begin at the top.
    enum class From { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    static void Describe(Schema<Image>& schema);

    Asset<Sprite> sprite;
    Color color = kWhite;
    Fit fit = Fit::Auto;
    /// How much of it shows, from 0 to 1. A sliced picture gets shorter and keeps its ends; any other is cut.
    float fill = 1;
    From from = From::Left;
    /// Rounds off a round fill: drawn over the whole rectangle, once as it is and once turned to the fill's end.
    Asset<Sprite> cap;
    /// The size of borders and tiles, against the sprite's own.
    float borderScale = 1;
    /// Shown in place of the sprite.
    Asset<Texture> texture;
    Asset<Material> material;
    Blend blend = Blend::Alpha;
    /// Swallows presses, as the card or the dimmer of a panel does.
    bool blocks = false;

    bool HasPicture() const { return sprite || texture; }
    /// `given`, with an axis of 0 taken from the picture.
    Vec2 Measure(Vec2 given) const;
    /// The picture's own pivot, as a fraction of its size.
    Vec2 Pivot() const { return texture ? Vec2(0.5f) : sprite->pivot / sprite->size; }
    void Draw(DrawList& list, const Rect& area, const Mat4& world) const;

private:
    Vec2 PictureSize() const { return texture ? texture->Size() : sprite->size; }
    bool IsSliced() const { return sprite && !texture && fit == Fit::Auto && sprite->border != Vec4(0); }
    bool FillsRound() const { return from == From::Clockwise || from == From::Anticlockwise; }
    Rect PictureBox(const Rect& area) const;
    Rect FilledPart(Rect box) const;
    void DrawCut(DrawList& list, const Rect& area, const Mat4& world) const;
};

}  // namespace nuvi
