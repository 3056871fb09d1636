/*
 * Moves pictures between PNG files, images with straight alpha, and cairo surfaces, whose colours
 * are multiplied by their alpha. An Image is for measuring, cutting and pasting pixels, and a
 * Canvas is for drawing. The Canvas constructor and ToImage convert between the two, with a small
 * loss from rounding.
 */
#include "bake/picture/image.h"

#include <png.h>

#include <algorithm>

#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

/// Fainter pixels than this are the noise at the far end of a blur.
constexpr int kFaintest = 2;
// Also the number of passes in Bleed, so it must stay below 255, which marks a pixel without
// colour there.
constexpr int kBleedWidth = 4;

// The flush completes any pending drawing before the memory is touched directly.
uint32_t* PixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Image Image::Load(const fs::path& png) {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    // A row stride of 0 below means rows without padding, which is how Image stores them.
    if (png_image_begin_read_from_file(&file, png.c_str())) {
        file.format = PNG_FORMAT_RGBA;
        Image image(file.width, file.height);
        if (png_image_finish_read(&file, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", png.string(), file.message));
}

void Image::Save(const fs::path& png) const {
    // Made absolute first, because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(png).parent_path());
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = width;
    file.height = height;
    file.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&file, png.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), file.message));
    }
}

Image Image::Crop(const Area& area) const {
    Image piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Clamping needs an image of at least one pixel.
            piece.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return piece;
}

// Replaces pixels without blending. Nothing is clipped, so the image must fit at that position.
void Image::Paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.height; ++row) std::copy_n(&image.At(0, row), image.width, &At(x, y + row));
}

// Right and bottom are exclusive. One visible pixel at 5, 5 in a 10 x 10 image gives left 4 and
// right 7, a width of 3.
Area Image::Ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, width));
            bottom = std::min(y + 2, height);
        }
    }
    // Any visible pixel makes `right` at least 1, so 0 means that none was found.
    return right == 0 ? Area() : Area{left, top, right - left, bottom - top};
}

// Spreads colour outwards by one pixel in each pass, taking it from the first coloured neighbour
// at left, top, right or bottom.
void Image::Bleed() {
    constexpr uint8_t kNever = 255;
    std::vector<uint8_t> colouredInPass(pixels.size());
    std::ranges::transform(pixels, colouredInPass.begin(), [](Pixel pixel) { return pixel.a > 0 ? 0 : kNever; });
    for (uint8_t pass = 1; pass <= kBleedWidth; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (colouredInPass[y * width + x] != kNever) continue;
                for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}}) {
                    // A neighbour coloured in this same pass does not count. Otherwise the scan
                    // would carry one colour along a whole row at once.
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || colouredInPass[ny * width + nx] >= pass)
                        continue;
                    At(x, y) = At(nx, ny);
                    // The alpha stays 0, so the picture looks unchanged and Ink still gives the
                    // same area.
                    At(x, y).a = 0;
                    colouredInPass[y * width + x] = pass;
                    break;
                }
            }
        }
    }
}

Canvas::Canvas(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen_.reset(cairo_create(surface), cairo_destroy);
    // The pen keeps its own reference, so the surface lives as long as the pen does. Copies of a
    // Canvas share the pen and thus the pixels.
    cairo_surface_destroy(surface);
    // A surface that could not be made puts its pen in an error state too, so this one check
    // covers both.
    if (cairo_status(Pen()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot draw {} x {} pixels", width, height));
}

Canvas::Canvas(const Image& image) : Canvas(image.width, image.height) {
    std::ranges::transform(image.pixels, PixelsOf(Surface()), [](Image::Pixel pixel) {
        // Multiplies by alpha and rounds: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        const auto faded = [&](uint32_t value) { return (value * pixel.a + 127) / 255; };
        return uint32_t{pixel.a} << 24 | faded(pixel.r) << 16 | faded(pixel.g) << 8 | faded(pixel.b);
    });
    // Cairo must be told of pixels changed without it, or it may go on using older content.
    cairo_surface_mark_dirty(Surface());
}

Image Canvas::ToImage() const {
    Image image(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    const uint32_t* source = PixelsOf(Surface());
    for (Image::Pixel& pixel : image.pixels) {
        const uint32_t argb = *source++;
        const uint32_t alpha = argb >> 24;
        // Skipped pixels stay clear black, which is what Bleed later colours near the ink.
        if (alpha < kFaintest) continue;
        const auto straight = [&](int shift) {
            // Divides by alpha again: 100 at alpha 128 becomes (25500 + 64) / 128 = 199, one less
            // than the 200 it came from.
            return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        pixel = {straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
    }
    return image;
}

}  // namespace nuvi::bake
