#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

/// One pixel, with straight alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

inline Rgba ToRgba(const Color& color) {
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
inline Color ToColor(Rgba pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; }

/// Whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
    PixelRect Unite(const PixelRect& other) const;
    int64_t Area() const { return int64_t{width} * height; }
    bool operator==(const PixelRect&) const = default;
};

/// Adds the rest of `rect` once `cut` is taken away, as at most four rectangles.
void Subtract(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& rest);

/// Joins the two rectangles whose box grows the least past them, while there are more than `most`, or while that
/// growth is at most `worth` pixels: where drawing or copying a rectangle apart costs about as much as so many pixels.
void JoinRects(std::vector<PixelRect>& rects, int64_t worth, size_t most = std::numeric_limits<size_t>::max());

/// Pixels in memory, the bottom row first. It knows nothing of GL or of the run, so any thread may use one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    /// No picture of the game, nor a painting of the child's, is larger on a side.
    static constexpr int kLargestSide = 4096;
    /// The first bytes of a PNG that tell its size.
    static constexpr size_t kPngHeaderBytes = 26;

    /// Both throw std::runtime_error on anything but a whole PNG. A file is read only as far as its header lets it
    /// be, so that a huge one is refused before it is read.
    static Bitmap DecodePng(std::string_view bytes);
    static Bitmap ReadPng(const std::filesystem::path& file);
    /// The most bytes that a PNG file with this header can take; nothing for a header that is no PNG's, or of a
    /// picture larger than `kLargestSide`.
    static std::optional<size_t> LargestPngFile(std::string_view header);

    std::string EncodePng() const;
    /// The file is replaced whole or not at all. A failure is logged and gives false.
    bool WritePng(const std::filesystem::path& file) const;

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The pixel at a texture coordinate, or the nearest one on the edge.
    Rgba Sample(Vec2 uv) const;
    PixelRect Bounds() const { return {0, 0, width, height}; }
    Bitmap Crop(PixelRect area) const;

    bool operator==(const Bitmap&) const = default;
};

/// Where a picture has pixels that are not wholly clear, by square blocks: enough to leave out what would draw
/// nothing.
class Coverage {
public:
    static constexpr int kBlock = 8;

    explicit Coverage(const Bitmap& bitmap);

    /// Whether a pixel of the area, in texture coordinates and widened by `margin` pixels on each side, may be other
    /// than clear. Beyond the picture none is.
    bool Any(Rect area, int margin) const;

private:
    int width_, height_;
    int columns_, rows_;
    std::vector<bool> blocks_;
};

}  // namespace nuvi
