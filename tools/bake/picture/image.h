#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "bake/core/files.h"

namespace nuvi::bake {

/// A rectangle of pixels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with straight alpha, rows from the top.
struct Image {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    static Image Load(const fs::path& png);
    void Save(const fs::path& png) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Where the area reaches outside, the edge pixels are repeated.
    Image Crop(const Area& area) const;
    void Paste(const Image& image, int x, int y);
    /// What is visible, with a rim of one clear pixel where there is room; empty if nothing is.
    Area Ink() const;
    /// Gives clear pixels near the ink its colour, so that filtering leaves no dark fringe.
    void Bleed();
};

/// Something to draw on with cairo.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_t* Pen() const { return pen_.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Pen()); }
    Image ToImage() const;

private:
    std::shared_ptr<cairo_t> pen_;
};

}  // namespace nuvi::bake
