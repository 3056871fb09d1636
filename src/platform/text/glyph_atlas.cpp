#include "platform/text/glyph_atlas.h"

#include "platform/assets/assets.h"

namespace nuvi {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;

}  // namespace

const Font& GlyphAtlas::GetFont(bool bold) {
    if (!fonts_[bold]) fonts_[bold] = LoadAsset<Font>(bold ? "bold" : "main");
    return *fonts_[bold];
}

const Material& GlyphAtlas::GetMaterial() {
    if (!material_) material_ = LoadAsset<Material>("text");
    return *material_;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(bool bold, uint32_t glyph) {
    const auto [entry, isNew] = entries_.try_emplace({bold, glyph});
    if (isNew) entry->second = Add(GetFont(bold).Rasterize(glyph));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::DistanceField& field) {
    if (field.pixels.empty()) return {};
    if (next_.x + field.width > kPageSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (pages_.empty() || next_.y + field.height > kPageSide) {
        pages_.push_back(std::make_unique<Texture>(Bitmap(kPageSide, kPageSide)));
        next_ = {0, 0};
        shelfHeight_ = 0;
    }
    const glm::ivec2 corner = next_;
    next_.x += field.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, field.height);

    Bitmap& page = pages_.back()->Edit({corner.x, corner.y, field.width, field.height});
    for (int y = 0; y < field.height; ++y) {
        const uint8_t* row = &field.pixels[(field.height - 1 - y) * field.width];
        for (int x = 0; x < field.width; ++x) {
            page.pixels[(corner.y + y) * kPageSide + corner.x + x] = {255, 255, 255, row[x]};
        }
    }
    const Vec2 side(kPageSide);
    return {
        pages_.back().get(), field.box, {Vec2(corner) / side, (Vec2(corner) + Vec2(field.width, field.height)) / side}};
}

}  // namespace nuvi
