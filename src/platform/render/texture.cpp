/*
 * Keeps a texture's size, pixels and record of changes. A texture from a file reads only the PNG's
 * header at first and its pixels when they are asked for, or ahead of that on another thread. Each
 * change raises the edit count, takes a new version and drops the coverage found for the old
 * pixels.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/storage/files.h"

namespace nuvi {

// One atomic counter serves all textures, so no two share a version, even across threads.
uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->target_ = true;
    return texture;
}

Texture::Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }

Texture::Texture(std::filesystem::path file) : mipmaps(true), file_(std::move(file)) {
    // A PNG's size stands at a fixed place, right after its signature.
    const std::optional<ReadableFile> opened = ReadableFile::Open(file_);
    const std::string header =
        opened ? opened->Read(0, std::min(Bitmap::kPngHeaderBytes, opened->Size())).value_or("") : "";
    if (!Bitmap::LargestPngFile(header))
        throw std::runtime_error(fmt::format("{}: not a readable PNG", file_.string()));
    const auto side = [&header](size_t at) {
        // The low two bytes of a big-endian number: 0, 0, 4, 0 gives 1024.
        return static_cast<uint8_t>(header[at + 2]) << 8 | static_cast<uint8_t>(header[at + 3]);
    };
    width_ = side(16);
    height_ = side(20);
}

const Bitmap& Texture::Pixels() const {
    if (readingAside_.valid()) {
        // Waits for the reading to end and leaves the future invalid. The result is dropped if
        // other pixels have been set meanwhile.
        Bitmap read = readingAside_.get();
        if (bitmap_.pixels.empty() && !file_.empty()) bitmap_ = std::move(read);
    }
    if (bitmap_.pixels.empty()) bitmap_ = file_.empty() ? Bitmap(width_, height_) : Bitmap::ReadPng(file_);
    return bitmap_;
}

void Texture::ReadPixelsAside() const {
    if (file_.empty() || !bitmap_.pixels.empty() || readingAside_.valid()) return;
    readingAside_ = std::async(std::launch::async, [file = file_] { return Bitmap::ReadPng(file); });
}

Bitmap& Texture::Edit(PixelRect area) {
    edited_ = true;
    ++edits_;
    version_ = NextVersion();
    coverage_.reset();
    // The call to `Pixels` also loads the bitmap, which must happen before it is handed out for
    // editing.
    changed_ = changed_.Unite(area.Intersect(Pixels().Bounds()));
    return bitmap_;
}

void Texture::SetPixels(Bitmap bitmap) {
    if (bitmap.width != width_ || bitmap.height != height_) uploaded_.reset();
    width_ = bitmap.width;
    height_ = bitmap.height;
    bitmap_ = std::move(bitmap);
    changed_ = bitmap_.Bounds();
    ++edits_;
    version_ = NextVersion();
    // From here on the file no longer describes the texture and must not be read again.
    file_.clear();
    coverage_.reset();
}

}  // namespace nuvi
