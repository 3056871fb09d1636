// The part of Device that moves pixels and meshes to GL and back.
#include "platform/render/gl/device.h"

#include <bit>
#include <utility>

namespace nuvi::gl {
namespace {

/// Smaller levels would mix the neighbours of an atlas.
constexpr int kMipLevels = 4;

/// Gives whether all were opaque.
bool Premultiply(std::vector<Rgba>& pixels) {
    bool opaque = true;
    for (Rgba& pixel : pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scaled = [alpha = pixel.a](uint8_t value) -> uint8_t { return (value * alpha + 127) / 255; };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return opaque;
}

std::shared_ptr<TextureObject> Allocate(const Texture& texture, const std::shared_ptr<Context>& context) {
    auto object = std::make_shared<TextureObject>();
    object->context = context;
    object->width = std::max(texture.Width(), 1);
    object->height = std::max(texture.Height(), 1);
    object->bytes = sizeof(Rgba) * object->width * object->height * (texture.mipmaps ? 4 : 3) / 3;
    context->textureBytes += object->bytes;

    const int fullLevels = std::bit_width(static_cast<unsigned>(std::max(object->width, object->height)));
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &object->texture);
    glBindTexture(GL_TEXTURE_2D, object->texture);
    glTexStorage2D(GL_TEXTURE_2D, texture.mipmaps ? std::min(kMipLevels, fullLevels) : 1, GL_RGBA8, object->width,
                   object->height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return object;
}

}  // namespace

TextureObject& Device::Upload(const Texture& texture) {
    const PixelRect whole{0, 0, texture.width_, texture.height_};
    if (!texture.uploaded_ || texture.uploaded_->context.expired()) {
        texture.uploaded_ = Allocate(texture, context_);
        texture.changed_ = whole;
    }
    TextureObject& object = *texture.uploaded_;
    const PixelRect area = std::exchange(texture.changed_, {});
    if (area.Empty()) return object;

    // A file that nobody has looked into is not kept in memory beside GL's copy.
    const bool onlyOnDisk = texture.bitmap_.pixels.empty() && !texture.file_.empty();
    Bitmap part = onlyOnDisk ? Bitmap::ReadPng(texture.file_) : texture.Pixels().Crop(area);
    object.opaque = Premultiply(part.pixels) && (object.opaque || area == whole) && !texture.target_;
    glBindTexture(GL_TEXTURE_2D, object.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (texture.target_) texture.bitmap_ = {};
    return object;
}

MeshObject& Device::Upload(const Mesh& mesh) {
    if (mesh.uploaded_ && !mesh.uploaded_->context.expired()) return *mesh.uploaded_;
    mesh.uploaded_ = std::make_shared<MeshObject>();
    MeshObject& object = *mesh.uploaded_;
    object.Create(context_);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices_).size_bytes(), mesh.vertices_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices_).size_bytes(), mesh.indices_.data(), GL_STATIC_DRAW);
    SetAttribute(0, &MeshVertex::position);
    SetAttribute(1, &MeshVertex::uv);
    SetAttribute(2, &MeshVertex::color);
    SetAttribute(3, &MeshVertex::normal);
    return object;
}

Bitmap Device::Read(const Texture& target) {
    Upload(target).BindAsTarget(false);
    Bitmap bitmap(target.Width(), target.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Bitmap Device::ReadFrame() {
    if (!frame_) return {};
    Bitmap bitmap = Read(*frame_);
    for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Bitmap Device::ReadTarget(const Texture& target) {
    Bitmap bitmap = Read(target);
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [alpha = pixel.a](uint8_t value) -> uint8_t {
            return std::min(255, (value * 255 + alpha / 2) / alpha);
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    return bitmap;
}

}  // namespace nuvi::gl
