#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

class Font;

/// The room that a text is given.
struct TextFrame {
    Vec2 box{0};         ///< An axis of 0 is unbounded.
    Vec2 align{0.5f};    ///< (0, 0) is bottom left, (1, 1) top right.
    float size = 48;     ///< Of an em.
    float minSize = 48;  ///< How far the text may shrink to fit the box.
    float lineSpacing = 1;
    bool wrap = true;

    bool operator==(const TextFrame&) const = default;
};

/// Glyphs placed relative to the bottom left corner of their frame's box.
struct TextLayout {
    struct Glyph {
        uint32_t id;
        Vec2 pen;
    };
    std::vector<Glyph> glyphs;  ///< Without the blanks.
    float size = 0;             ///< After shrinking.
    int lines = 0;
    Vec2 extent{0};
    Vec2 end{0};  ///< Where the next character would go, half way up its line.
};

/// Lines break at blanks and after hyphens, as evenly as the number of lines allows; a word is split only when it
/// is too long even at the smallest size.
/// The text is always plain: nothing in it is markup.
TextLayout LayOutText(const Font& font, std::string_view text, const TextFrame& frame);

}  // namespace nuvi
