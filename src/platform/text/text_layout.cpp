#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace nuvi {
namespace {

/// In ems. The font's own figure leaves room for scripts that we do not show.
constexpr float kLineHeight = 1.15f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 1e-3f;
/// Halvings of the search for the width at which lines come out even: to a ten-thousandth of the room.
constexpr int kBalanceSteps = 14;

using Paragraph = std::vector<Font::Glyph>;
using Line = std::span<const Font::Glyph>;

struct Lines {
    std::vector<Line> lines;
    bool splitsWord = false;
};

bool IsBlank(const Font::Glyph& glyph) { return glyph.character == U' '; }

float Advance(Line line) {
    float advance = 0;
    for (const Font::Glyph& glyph : line) advance += glyph.advance;
    return advance;
}

float Width(Line line) {
    while (!line.empty() && IsBlank(line.back())) line = line.first(line.size() - 1);
    return Advance(line);
}

std::vector<Paragraph> ShapeParagraphs(const Font& font, std::string_view text) {
    std::vector<Paragraph> paragraphs;
    std::u32string current;
    for (char32_t character : DecodeUtf8(text) + U'\n') {
        if (character == U'\n') {
            paragraphs.push_back(font.Shape(current));
            current.clear();
        } else if (character == U'\t') {
            current += U' ';
        } else if (character >= U' ') {
            current += font.Has(character) ? character : U'?';
        }
    }
    return paragraphs;
}

/// Greedy: each line takes as many words as fit.
Lines WrapGreedily(Line paragraph, float width) {
    Lines result;
    Line rest = paragraph;
    do {
        size_t count = 0;
        size_t lastBreak = 0;
        for (float pen = 0; count < rest.size(); ++count) {
            pen += rest[count].advance;
            if (count > 0 && !IsBlank(rest[count]) && pen > width + kSlack) break;
            if (IsBlank(rest[count]) || (count > 0 && rest[count].character == U'-')) lastBreak = count + 1;
        }
        if (count < rest.size()) {
            result.splitsWord |= lastBreak == 0;
            if (lastBreak > 0) count = lastBreak;
        }
        result.lines.push_back(rest.first(count));
        rest = rest.subspan(count);
    } while (!rest.empty());
    return result;
}

/// In as few lines as the greedy way, but at the narrowest width that still needs no more, so that the lines come
/// out near even and no word is left alone at the end.
Lines WrapEvenly(Line paragraph, float width) {
    Lines greedy = WrapGreedily(paragraph, width);
    if (greedy.lines.size() < 2 || greedy.splitsWord) return greedy;
    float narrow = 0;
    float wide = width;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        const Lines tried = WrapGreedily(paragraph, middle);
        (tried.lines.size() == greedy.lines.size() && !tried.splitsWord ? wide : narrow) = middle;
    }
    return WrapGreedily(paragraph, wide);
}

Lines Wrap(const std::vector<Paragraph>& paragraphs, float width) {
    Lines result;
    for (const Paragraph& paragraph : paragraphs) {
        const Lines wrapped = WrapEvenly(paragraph, width);
        result.lines.insert(result.lines.end(), wrapped.lines.begin(), wrapped.lines.end());
        result.splitsWord |= wrapped.splitsWord;
    }
    return result;
}

Vec2 Extent(const Lines& wrapped, float lineSpacing) {
    Vec2 extent(0, kLineHeight * (1 + lineSpacing * static_cast<float>(wrapped.lines.size() - 1)));
    for (Line line : wrapped.lines) extent.x = std::max(extent.x, Width(line));
    return extent;
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextFrame& frame) {
    if (!(frame.size > 0)) return {};
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const Vec2 room(frame.box.x > 0 ? frame.box.x : kUnbounded, frame.box.y > 0 ? frame.box.y : kUnbounded);
    const float smallest = std::clamp(frame.minSize, frame.size / 20, frame.size);
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(font, text);

    TextLayout layout;
    Lines wrapped;
    for (layout.size = frame.size;; layout.size = std::max(smallest, layout.size * kShrinkStep)) {
        wrapped = Wrap(paragraphs, frame.wrap ? room.x / layout.size : kUnbounded);
        layout.extent = Extent(wrapped, frame.lineSpacing) * layout.size;
        const Vec2 excess = layout.extent - room;
        if (layout.size <= smallest || (!wrapped.splitsWord && std::max(excess.x, excess.y) <= kSlack * layout.size)) {
            break;
        }
    }

    layout.lines = static_cast<int>(wrapped.lines.size());
    const float top = layout.extent.y + (frame.box.y - layout.extent.y) * frame.align.y;
    float middle = top - kLineHeight / 2 * layout.size;
    for (Line line : wrapped.lines) {
        // Capitals and digits are centred in their line, which is what a label on a button needs.
        Vec2 pen((frame.box.x - Width(line) * layout.size) * frame.align.x,
                 middle - font.CapHeight() / 2 * layout.size);
        for (const Font::Glyph& glyph : line) {
            if (!IsBlank(glyph)) layout.glyphs.push_back({glyph.id, pen + glyph.offset * layout.size});
            pen.x += glyph.advance * layout.size;
        }
        layout.end = {pen.x, middle};
        middle -= kLineHeight * frame.lineSpacing * layout.size;
    }
    return layout;
}

}  // namespace nuvi
