#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

/// A typeface. Its measures are in ems, so one shaping serves every size.
class Font {
public:
    /// Distance fields are made at this many pixels an em, and reach `kFieldSpread` pixels to either side of the edge.
    static constexpr int kFieldEm = 80;
    static constexpr int kFieldSpread = 16;

    struct Glyph {
        uint32_t id;
        char32_t character;  ///< The first one it stands for.
        float advance;
        Vec2 offset;
    };

    /// One byte a pixel, rows from the top: 128 on the edge, more inside.
    struct DistanceField {
        int width = 0;
        int height = 0;
        Rect box{};  ///< Relative to the pen.
        std::vector<uint8_t> pixels;
    };

    /// "main" or "bold".
    static std::shared_ptr<Font> Load(const std::string& name);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// The kerned glyphs of one paragraph.
    std::vector<Glyph> Shape(std::u32string_view text) const;
    DistanceField Rasterize(uint32_t glyph) const;
    bool Has(char32_t character) const;
    float CapHeight() const { return capHeight_; }
    const std::string& File() const { return file_; }

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::string file_;
    float capHeight_ = 0.7f;
};

}  // namespace nuvi
