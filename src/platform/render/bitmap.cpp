/*
 * Works on pixels in memory and on rectangles over them: cutting and joining rectangles, PNG in
 * and out through libpng, sampling, cropping, and a coarse map of blocks that are not wholly
 * clear. Rows are stored bottom first, so decoding and encoding share one negative stride. Reading
 * a file goes from its header to a limit on its size, and only then to the full bytes and the
 * decoder; a failure on the way is thrown with the file's path.
 */
#include "platform/render/bitmap.h"

#include <png.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "platform/storage/files.h"

namespace nuvi {
namespace {

/// Negative, since a PNG starts with its top row.
png_int_32 RowStride(int width) { return -4 * width; }

}  // namespace

// Rectangles that do not meet give a size of 0, not a negative one: x 0 width 4 against x 6 width
// 2 has left 6 and right 4, so the width is 0.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
}

PixelRect PixelRect::Unite(const PixelRect& other) const {
    // An empty rectangle is passed over, or its corner would still stretch the box.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

void Subtract(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& rest) {
    const PixelRect inside = rect.Intersect(cut);
    if (inside.Empty()) {
        if (!rect.Empty()) rest.push_back(rect);
        return;
    }
    const int top = rect.y + rect.height, insideTop = inside.y + inside.height;
    const auto add = [&rest](const PixelRect& part) {
        if (!part.Empty()) rest.push_back(part);
    };
    // Full-width strips below and above come first, then the pieces left and right of the cut, so
    // none overlap. Taking 4x4 at (3, 3) from 10x10 at the origin leaves 30 + 30 + 12 + 12 = 84
    // pixels.
    add({rect.x, rect.y, rect.width, inside.y - rect.y});
    add({rect.x, insideTop, rect.width, top - insideTop});
    add({rect.x, inside.y, inside.x - rect.x, inside.height});
    add({inside.x + inside.width, inside.y, rect.x + rect.width - inside.x - inside.width, inside.height});
}

void JoinRects(std::vector<PixelRect>& rects, int64_t worth, size_t most) {
    while (rects.size() > 1) {
        size_t best = 0, with = 1;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Pixels that the joined box covers beyond the two areas. Two 2x2 squares side by
                // side give 0, with a gap of one pixel 10 - 8 = 2, and overlapping ones can give
                // less than 0.
                const int64_t growth = rects[i].Unite(rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (growth < least) std::tie(least, best, with) = std::tuple(growth, i, j);
            }
        }
        // Above `most` the cheapest pair is joined whatever it costs; `worth` decides only once
        // the count is low enough.
        if (rects.size() <= most && least > worth) return;
        rects[best] = rects[best].Unite(rects[with]);
        // `with` is greater than `best`, so erasing it does not shift the joined rectangle.
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(with));
    }
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

// Block counts are rounded up, so a width of 20 gives 3 columns, the last one covering only 4
// pixels.
Coverage::Coverage(const Bitmap& bitmap)
    : width_(bitmap.width),
      height_(bitmap.height),
      columns_((bitmap.width + kBlock - 1) / kBlock),
      rows_((bitmap.height + kBlock - 1) / kBlock),
      blocks_(static_cast<size_t>(columns_) * rows_) {
    // Two pixels at a time; the alphas are their top bytes.
    constexpr uint64_t kAlphas = 0xff000000ff000000;
    // The block loop copies eight pixels into four 64-bit words, which holds only for pixels of
    // four bytes. The mask expects alpha, the last byte, to be the highest, as on little-endian
    // machines.
    static_assert(sizeof(Rgba) == 4);
    std::vector<uint64_t> seen(columns_);
    for (int row = 0; row < rows_; ++row) {
        std::ranges::fill(seen, 0);
        for (int y = row * kBlock; y < std::min((row + 1) * kBlock, height_); ++y) {
            const Rgba* line = &bitmap.pixels[static_cast<size_t>(y) * width_];
            int x = 0;
            for (; x + kBlock <= width_; x += kBlock) {
                uint64_t pairs[kBlock / 2];
                std::memcpy(pairs, line + x, sizeof pairs);
                uint64_t any = 0;
                for (const uint64_t pair : pairs) any |= pair;
                seen[x / kBlock] |= any & kAlphas;
            }
            // The columns past the last whole block: 16 to 19 for a width of 20. Only zero or not
            // matters in `seen`, so a plain alpha can be mixed with the masked words.
            for (; x < width_; ++x) seen[x / kBlock] |= line[x].a;
        }
        for (int column = 0; column < columns_; ++column)
            blocks_[static_cast<size_t>(row) * columns_ + column] = seen[column] != 0;
    }
}

// Answers by whole blocks, so it may say true for a clear area next to a visible pixel, but does
// not miss a visible one. For a width of 64, an area from 0.5 to 0.75 and a margin of 2, pixels 30
// to 50 are asked for, which are blocks 3 to 6.
bool Coverage::Any(Rect area, int margin) const {
    const glm::ivec2 size{width_, height_};
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.min * Vec2(size))) - margin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.max * Vec2(size))) + margin, size);
    for (int row = low.y / kBlock; row * kBlock < high.y; ++row) {
        for (int column = low.x / kBlock; column * kBlock < high.x; ++column) {
            if (blocks_[static_cast<size_t>(row) * columns_ + column]) return true;
        }
    }
    return false;
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const auto fail = [&png](const char* reason) {
        // The text is built before the image is freed, since `reason` may point into `png`.
        const std::string message = fmt::format("not a readable PNG: {}", reason);
        png_image_free(&png);
        throw std::runtime_error(message);
    };
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) fail(png.message);
    // A damaged header must not make us ask for gigabytes.
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(kLargestSide)) fail("too large");
    // Makes libpng convert palette, grey and 16-bit pictures to the four bytes of an Rgba.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(png.width, png.height);
    // The pointer is still the start of the buffer; with a negative stride libpng puts the top row
    // at its end.
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), RowStride(bitmap.width), nullptr))
        fail(png.message);
    return bitmap;
}

std::optional<size_t> Bitmap::LargestPngFile(std::string_view header) {
    // The length is given because the literal holds zero bytes, which would otherwise end it
    // early.
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    if (header.size() < kPngHeaderBytes || !header.starts_with(kSignature)) return std::nullopt;
    const auto number = [&header](size_t at) {
        uint32_t value = 0;
        // PNG numbers have their highest byte first: 0, 0, 1, 44 is 300. The cast keeps bytes
        // above 127 from turning negative.
        for (size_t byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<uint8_t>(header[byte]);
        return value;
    };
    const uint32_t width = number(16), height = number(20);
    const auto depth = static_cast<uint8_t>(header[24]), kind = static_cast<uint8_t>(header[25]);
    // Indexed by the colour type in the header; a 0 marks a number that is no colour type, refused
    // below.
    constexpr std::array<uint8_t, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    if (width == 0 || height == 0 || std::max(width, height) > static_cast<uint32_t>(kLargestSide) ||
        kind >= kChannels.size() || kChannels[kind] == 0 || depth == 0 || depth > 16) {
        return std::nullopt;
    }
    // Each row with its filter byte, the seven passes of an interlaced one, zlib's stored blocks at their worst,
    // and a generous allowance for the chunks beside the pixels.
    const size_t row = (size_t{width} * kChannels[kind] * depth + 7) / 8 + 1;
    // For 100x100 pixels of four 8-bit channels a row is 401 bytes, and this comes to 40100 + 749
    // = 40849.
    const size_t rows = size_t{row} * height + 7 * (size_t{height} + 7);
    constexpr size_t kBesideThePixels = size_t{4} << 20;
    return rows + rows / 64 + kBesideThePixels;
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    const std::optional<ReadableFile> opened = ReadableFile::Open(file);
    if (!opened) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    // A file shorter than the header is read as far as it goes, and then refused for its length.
    const std::optional<std::string> header = opened->Read(0, std::min(kPngHeaderBytes, opened->Size()));
    const std::optional<size_t> largest = LargestPngFile(header.value_or(""));
    if (!largest) throw std::runtime_error(fmt::format("{}: not a PNG of a size that we read", file.string()));
    if (opened->Size() > *largest) throw std::runtime_error(fmt::format("{}: larger than its picture", file.string()));
    const std::optional<std::string> bytes = opened->Read(0, opened->Size());
    if (!bytes) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    try {
        return DecodePng(*bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string Bitmap::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate by; the write replaces `size` with the true length, to which the
    // string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), RowStride(width), nullptr)) {
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", png.message));
    }
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

bool Bitmap::WritePng(const std::filesystem::path& file) const { return WriteFileSafely(file, EncodePng()); }

Rgba Bitmap::Sample(Vec2 uv) const {
    // Without pixels the upper limit of the clamps would be -1, below their lower one, which
    // std::clamp does not allow.
    if (pixels.empty()) return {};
    // A coordinate of 1 falls just past the end: with a width of 4 it gives 4, clamped to 3.
    return At(std::clamp(static_cast<int>(uv.x * width), 0, width - 1),
              std::clamp(static_cast<int>(uv.y * height), 0, height - 1));
}

Bitmap Bitmap::Crop(PixelRect area) const {
    // Only the part inside the picture is copied, so the result can be smaller than asked for.
    area = area.Intersect(Bounds());
    if (area.Empty()) return {};
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&pixels[static_cast<size_t>(area.y + y) * width + area.x], area.width, &part.At(0, y));
    }
    return part;
}

}  // namespace nuvi
