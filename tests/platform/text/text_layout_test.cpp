#include "platform/text/text_layout.h"

#include "platform/text/font.h"
#include "platform/text/utf8.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using TextLayoutTest = RunTest;

TEST_F(TextLayoutTest, WrapsAtBlanksAndShrinksBeforeSplittingAWord) {
    const auto font = Font::Load("bold");
    const TextLayout wrapped = LayOutText(*font, "one two three\nfour", {.box = {220, 0}, .size = 50, .minSize = 50});
    EXPECT_EQ(wrapped.lines, 3);
    EXPECT_LE(wrapped.extent.x, 220);

    const TextLayout shrunk = LayOutText(*font, "Einstellungen", {.box = {220, 200}, .size = 60, .minSize = 20});
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_NEAR(shrunk.extent.x, 215, 5);

    EXPECT_GT(LayOutText(*font, "Einstellungen", {.box = {1, 1}, .size = 60, .minSize = 50}).lines, 10);
    EXPECT_EQ(LayOutText(*font, "<b>a</b>", {}).glyphs.size(), 8);
}

TEST(Utf8, KeepsCharactersAndReplacesWhatIsMalformed) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ€🙂")), "añ€🙂");
    EXPECT_EQ(DecodeUtf8("\xC3(\x80\xC0\xAF\xE2\x82"), U"\uFFFD(\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace nuvi
