/*
 * Checks how text becomes lines and glyphs, that glyphs prepared on another thread match those a
 * font makes directly, and how UTF-8 is decoded. The layout and atlas tests need the run's fixture
 * for their fonts; the UTF-8 one stands alone.
 */
#include "platform/text/text_layout.h"

#include <thread>

#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/utf8.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using TextLayoutTest = RunTest;

TEST_F(TextLayoutTest, WrapsAtBlanksAndShrinksBeforeSplittingAWord) {
    const auto font = Font::Load("bold");
    // Equal size and minSize rule out shrinking: the newline makes one break and the width 220 the
    // other, hence three lines.
    const TextLayout wrapped = LayOutText(*font, "one two three\nfour", {.box = {220, 0}, .size = 50, .minSize = 50});
    EXPECT_EQ(wrapped.lines, 3);
    EXPECT_LE(wrapped.extent.x, 220);

    const TextLayout shrunk = LayOutText(*font, "Einstellungen", {.box = {220, 200}, .size = 60, .minSize = 20});
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_NEAR(shrunk.extent.x, 215, 5);

    // Nothing fits a width of 1 and the size may not go below 50, so the 13-letter word is split.
    EXPECT_GT(LayOutText(*font, "Einstellungen", {.box = {1, 1}, .size = 60, .minSize = 50}).lines, 10);
    // Eight characters, eight glyphs: tags are laid out as plain text.
    EXPECT_EQ(LayOutText(*font, "<b>a</b>", {}).glyphs.size(), 8);
}

TEST_F(TextLayoutTest, GlyphsMadeAsideAreThoseOfTheirOwnFont) {
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    atlas.MakeAside(U"Wg");
    std::this_thread::sleep_for(std::chrono::seconds(1));  // Time enough for the other thread.
    for (const bool bold : {true, false}) {
        const auto font = Font::Load(bold ? "bold" : "main");
        for (const Font::Glyph& glyph : font->Shape(U"Wg")) {
            const Rect box = font->Rasterize(glyph.id).box;
            EXPECT_EQ(atlas.Find(bold, glyph.id).box.min, box.min) << bold;
            EXPECT_EQ(atlas.Find(bold, glyph.id).box.max, box.max) << bold;
        }
    }
}

TEST(Utf8, KeepsCharactersAndReplacesWhatIsMalformed) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ€🙂")), "añ€🙂");
    // One replacement for each malformed piece: the lead C3 without its follower (the "("
    // survives), the stray 80, the overlong pair C0 AF, and the cut-off E2 82.
    EXPECT_EQ(DecodeUtf8("\xC3(\x80\xC0\xAF\xE2\x82"), U"\uFFFD(\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace nuvi
