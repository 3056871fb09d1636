#include "platform/render/texture.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace nuvi {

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
    uint8_t header[24];
    if (!std::ifstream(file_, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header) ||
        std::string_view(reinterpret_cast<char*>(header + 1), 3) != "PNG") {
        throw std::runtime_error(fmt::format("{}: not a readable PNG", file_.string()));
    }
    width_ = header[18] << 8 | header[19];
    height_ = header[22] << 8 | header[23];
}

const Bitmap& Texture::Pixels() const {
    if (readingAside_.valid()) {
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
    file_.clear();
    coverage_.reset();
}

}  // namespace nuvi
