/*
 * Writes discs, stamped images and region fills into the child's layer. Where a colour or a border
 * is asked for, it comes from the colour picture, which is only read, so a region keeps its shape
 * however much is painted over it. Discs are moved and stamps are clipped to fit, and the area of
 * each write joins one changed rectangle, from which the caller learns what to show anew.
 */
#include "colouring/paint/paint_layer.h"

#include <algorithm>
#include <span>

namespace nuvi {
namespace {

/// Fainter pixels of the colour picture belong to no region.
constexpr int kLeastRegionAlpha = 6;

bool SameHue(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
/// Whether a pixel of the colour picture belongs to the region of that colour.
bool isTheSameColor(Rgba pixel, Rgba c) { return pixel.a >= kLeastRegionAlpha && SameHue(pixel, c); }

// `alpha` runs from 0, all old, to 255, all paint. Each part is rounded down: 200 painted with 100
// at 128 gives 99 + 50 = 149.
uint8_t Mix(int old, int paint, int alpha) {
    return static_cast<uint8_t>((255 - alpha) * old / 255 + paint * alpha / 255);
}

}  // namespace

void PaintLayer::Reset(const Bitmap* picture) {
    if (picture) {
        pixels_ = *picture;
    } else {
        for (Rgba& pixel : pixels_.pixels) pixel.a = 0;
    }
    Touch(pixels_.Bounds());
}

void PaintLayer::DrawCircle(int x, int y, int radius, const Ink& ink) {
    // Beyond half the layer's size the lower bound of `std::clamp` would pass the upper one, which
    // is undefined. On a layer of 101 by 101 a radius of 80 becomes 50, and the centre lands on 50
    // or 51.
    radius = std::min({radius, pixels_.width / 2, pixels_.height / 2});
    x = std::clamp(x, radius, pixels_.width - radius);
    y = std::clamp(y, radius, pixels_.height - radius);
    for (int dy = -radius; dy < radius; ++dy) {
        for (int dx = -radius; dx < radius; ++dx) {
            if (dx * dx + dy * dy >= radius * radius) continue;
            Rgba& pixel = pixels_.At(x + dx, y + dy);
            const Rgba below = source_.At(x + dx, y + dy);
            if (ink.erases) {
                pixel.a = 0;
            } else if (ink.reveals) {
                pixel = below;
            } else if (!ink.region || SameHue(below, *ink.region)) {
                pixel = ink.color;
            }
        }
    }
    Touch({x - radius, y - radius, 2 * radius, 2 * radius});
}

template <class Write>
void PaintLayer::Stamp(int startX, int startY, const Bitmap& image, Write write) {
    if (startY < -(image.height / 2)) return;
    const PixelRect area = PixelRect{startX, startY, image.width, image.height}.Intersect(pixels_.Bounds());
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // The index falls as x and y grow, which gives the half turn. One past the image's end
            // writes nothing.
            const size_t sample = image.width * (startY + image.height - y) + (startX + image.width - x);
            if (sample < image.pixels.size() && image.pixels[sample].a > 0)
                write(pixels_.At(x, y), source_.At(x, y), image.pixels[sample]);
        }
    }
    Touch(area);
}

void PaintLayer::PaintByPen(int startX, int startY, const Bitmap& pen, bool blends, const Ink& ink) {
    Stamp(startX, startY, pen, [&](Rgba& pixel, Rgba below, Rgba tip) {
        // Coverage grows from stamp to stamp and never falls: 128 over 128 leaves 127 * 127 / 255
        // = 63 uncovered, so 192.
        const auto covered = static_cast<uint8_t>(255 - (255 - tip.a) * (255 - pixel.a) / 255);
        if (ink.erases) {
            // Unlike paint, erasing does not add up: a tip of 100 leaves at most 155, however
            // often it passes.
            pixel.a = blends ? std::min<uint8_t>(pixel.a, 255 - tip.a) : 0;
        } else if (!blends) {
            pixel = ink.reveals ? below : ink.color;
        } else if (ink.reveals) {
            // The picture's own alpha is the ceiling, so its clear parts stay clear under the pen.
            pixel = {below.r, below.g, below.b, std::min(covered, below.a)};
        } else {
            pixel = {Mix(pixel.r, ink.color.r, tip.a), Mix(pixel.g, ink.color.g, tip.a),
                     Mix(pixel.b, ink.color.b, tip.a), covered};
        }
    });
}

void PaintLayer::DrawTexture(int startX, int startY, const Bitmap& image, bool erases) {
    Stamp(startX, startY, image, [erases](Rgba& pixel, Rgba, Rgba stamp) {
        pixel =
            erases ? Rgba{pixel.r, pixel.g, pixel.b, 0} : Rgba{stamp.r, stamp.g, stamp.b, std::max(pixel.a, stamp.a)};
    });
}

void PaintLayer::Fill(int x, int y, Rgba color, bool erases) {
    const Rgba seed = source_.At(x, y);
    const int width = source_.width;
    // All of the region gets the alpha of the pixel touched, whatever `color` came with.
    color.a = seed.a;
    // Painting never alters the colour picture that decides what is open, so without these marks
    // the same runs would be taken again without end.
    std::vector<uint8_t> taken(source_.pixels.size());
    const auto isOpen = [&](int column, int row) {
        return !taken[row * width + column] && isTheSameColor(source_.At(column, row), seed);
    };
    // A whole run of a row at a time; each run above or below it gives one further start.
    for (std::vector<glm::ivec2> starts{{x, y}}; !starts.empty();) {
        const int row = starts.back().y;
        int left = starts.back().x;
        starts.pop_back();
        // Another run may have taken this start since it was noted. A seed too faint for any
        // region also stops here, with nothing painted.
        if (!isOpen(left, row)) continue;
        int right = left + 1;
        while (left > 0 && isOpen(left - 1, row)) --left;
        while (right < width && isOpen(right, row)) ++right;

        std::fill_n(&taken[row * width + left], right - left, 1);
        for (Rgba& pixel : std::span{&pixels_.At(left, row), static_cast<size_t>(right - left)}) {
            pixel = erases ? Rgba{pixel.r, pixel.g, pixel.b, 0} : color;
        }
        Touch({left, row, right - left, 1});
        for (const int next : {row - 1, row + 1}) {
            bool inRun = false;
            for (int column = left; column < right && next >= 0 && next < source_.height; ++column) {
                // Only the first column of an open stretch becomes a start: with 3, 4, 5 and 8
                // open, these are 3 and 8.
                if (const bool open = isOpen(column, next); !std::exchange(inRun, open) && open)
                    starts.emplace_back(column, next);
            }
        }
    }
}

}  // namespace nuvi
