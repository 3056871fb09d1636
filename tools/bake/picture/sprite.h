#pragma once

#include "bake/picture/drawing.h"
#include "bake/picture/image.h"

namespace nuvi::bake {

constexpr int kLargestPage = 2048;
/// Edge pixels are repeated this far around each sprite of a shared page.
constexpr int kPadding = 4;

/// How a sprite's pixels lie in its box. Lengths are layout pixels, from the box's bottom left.
struct SpriteLayout {
    double trimLeft = 0, trimBottom = 0;
    double width = 0, height = 0;
    double pivotX = 0, pivotY = 0;
    double density = 1;
    std::array<double, 4> border{};

    /// The last columns of a line of the index.
    std::string ToColumns() const;
    static SpriteLayout FromColumns(std::string_view columns);
};

/// A rendered drawing that has no page yet.
struct Sprite {
    std::string name;
    Image image;
    SpriteLayout layout;
    bool ownPage = false;
};

/// Renders and trims the drawing, or finds the result in the cache.
Sprite BakeSprite(const Drawing& drawing, const Cache& cache);

}  // namespace nuvi::bake
