#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace nuvi {

inline constexpr float kPixelsPerUnit = 100;

/// A picture: a rectangle of a texture. Its measures are layout pixels from the bottom left of its whole box.
struct Sprite {
    /// A baked picture, such as "house/sofa" or "prop/teddy-bear". Throws if there is none.
    static std::shared_ptr<Sprite> Load(const std::string& name);
    static bool Exists(const std::string& name);
    /// That picture, and all whose names go on from it after a "/".
    static std::vector<std::string> NamesUnder(const std::string& name);
    /// A whole texture, or an area of it, a layout pixel for each of its pixels. `pivot` is a fraction of the size.
    static std::shared_ptr<Sprite> Make(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<Sprite> Make(std::shared_ptr<Texture> texture, PixelRect area, Vec2 pivot = {0.5f, 0.5f});

    /// The whole box around the pivot, in units.
    Rect Bounds() const { return {-pivot / pixelsPerUnit, (size - pivot) / pixelsPerUnit}; }
    /// The texture coordinate of a point of the box; it lies outside `uv` where the picture was trimmed.
    Vec2 TextureCoordinate(Vec2 point) const { return uv.min + (point - trimmed.min) / trimmed.Size() * uv.Size(); }
    /// The pixel at a fraction of the box; clear outside the picture.
    Rgba Sample(Vec2 place) const;

    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size;
    Vec2 pivot;
    Rect trimmed;  ///< The part of the box that has pixels.
    Rect uv;       ///< Where that part lies in the texture.
    Vec4 border;   ///< For nine-slicing: left, bottom, right, top.
    float pixelsPerUnit = kPixelsPerUnit;
};

}  // namespace nuvi
