/*
 * Writes small sources into a scratch project, bakes them, and checks what comes out: the sprite
 * index, the sound files, the count that `Bake` returns, or the error it throws. Each test has its
 * own content, output and cache folders, so the first bake in a test starts from nothing and later
 * ones in it build on that.
 */
#include "bake/bake.h"

#include <gmock/gmock.h>

#include <ranges>

#include "bake/core/text.h"
#include "bake/sound/loudness.h"
#include "bake/sound/signal.h"

namespace nuvi::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct BakeTest : testing::Test {
    ScratchFolder scratch;
    // Declared after `scratch`, whose path it needs when it is made.
    Project project{scratch.Path() / "content", scratch.Path() / "baked", {}, Cache(scratch.Path() / "cache")};

    void Write(const std::string& path, const std::string& text) { WriteFile(project.content / path, text); }
    Signal Heard(const std::string& name) { return Signal::Read(project.baked / "sound" / (name + ".ogg")); }
};

// The largest swing either way: samples from -0.7 to 0.5 give 0.7. The signal must hold at least
// one sample.
float Peak(const Signal& signal) {
    return std::max(std::ranges::max(signal.samples), -std::ranges::min(signal.samples));
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("art/toys/ball.art", "<svg><circle 0 0 40 pink soft/></svg>");
    Write("sound/fx.yaml", "{pop: sine 300>900 0.1, ping: bell C6 0.2}");
    EXPECT_GT(Bake(project), 0);
    EXPECT_THAT(ReadFile(project.baked / "sprites.tsv"), HasSubstr("toys/ball\t"));
    // Nothing was written since the last bake, so the count must be 0.
    EXPECT_EQ(Bake(project), 0);

    Write("sound/fx.yaml", "{pop: sine 300>900 0.1}");
    EXPECT_EQ(Bake(project), 1);
    EXPECT_FALSE(fs::exists(project.baked / "sound/fx/ping.ogg"));
}

TEST_F(BakeTest, EvensOutLoudnessAndCutsLoopsToTheirBars) {
    // The two gains are 5000 times apart, yet both peaks must land between 0.1 and 0.8.
    Write("sound/fx.yaml", "{faint: sine 440 0.3 gain=0.01, harsh: noise 2000 0.1 gain=50}");
    Write("sound/tunes.abc", "L:1/4\nM:4/4\nT:march loop\nQ:1/4=120\nK:C\nV:1 marimba\nCEGc|GE z2|\n");
    Bake(project);
    for (const char* name : {"fx/faint", "fx/harsh"}) {
        EXPECT_THAT(Peak(Heard(name)), AllOf(testing::Gt(0.1f), testing::Lt(0.8f))) << name;
    }
    // At 120 quarters a minute a 4/4 bar lasts 2 s, so the two bars make 4 s, with no tail left
    // after them to spoil the loop.
    EXPECT_NEAR(Heard("tunes/march").Seconds(), 4, 0.001);
}

TEST_F(BakeTest, PropsSharePagesInTheOrderTheirFilesNameThem) {
    // Seventeen props, named against the alphabet: the first sixteen named fill a page.
    const std::vector<std::string> listed{
        "curry-rice", "cupcake",  "cucumber", "croissant", "cooking", "cookie", "chocolate-bar",  "carrot", "candy",
        "burrito",    "broccoli", "bread",    "bento-box", "banana",  "bagel",  "baguette-bread", "avocado"};
    std::string shop;
    for (const std::string& name : listed) shop += "- prop/" + name + "\n";
    Write("data/shop.yaml", shop);
    // A scene that sorts before the list does not take the list's props; its own few share a page with others.
    Write("a-scene.yaml", "{a: prop/banana, b: prop/teapot}");
    Write("templates/hud.yaml", "{c: prop/gear}");
    Bake(project);
    const std::string index = ReadFile(project.baked / "sprites.tsv");
    // Gives the text between the first and second tab of the prop's row. The prop must be in the
    // index.
    const auto page = [&](const std::string& name) {
        const std::string start = "prop/" + name + '\t';
        const size_t line = index.find(start);
        return index.substr(line + start.size(), index.find('\t', line + start.size()) - line - start.size());
    };
    for (const std::string& name : listed | std::views::take(16)) EXPECT_EQ(page(name), page("curry-rice")) << name;
    // Avocado is the seventeenth named. In alphabetical order it would come first, and curry-rice
    // would be left over instead.
    EXPECT_NE(page("avocado"), page("curry-rice"));
    EXPECT_EQ(page("gear"), page("avocado"));
    EXPECT_EQ(page("teapot"), page("avocado"));
}

// The world's sounds come from a package's recordings and words from the speech synthesiser, played faster or slower
// and cut, then levelled like the others.
TEST_F(BakeTest, RecordingsAndSpokenWordsArePlayedAtTheirRateAndCut) {
    Write("sound/real.yaml",
          "{woof: recording tuxpaint/stamps/animals/mammals/dogs/dog.ogg 2 0.3, "
          "whole: recording tuxpaint/stamps/animals/mammals/dogs/dog.ogg 2 5, great: say Great! 1 3}");
    Bake(project);
    // At double speed the recording would last 0.465 s, so here the cut at 0.3 s decides.
    EXPECT_NEAR(Heard("real/woof").Seconds(), 0.3, 0.01);
    // The recording lasts 0.93 s, so twice as fast it ends before the five seconds.
    EXPECT_NEAR(Heard("real/whole").Seconds(), 0.465, 0.05);
    // The word must end by itself, well before its limit of 3 s.
    EXPECT_THAT(Heard("real/great").Seconds(), AllOf(testing::Gt(0.4), testing::Lt(1.5)));
    // The same level and tolerance that the loudness tests ask of effects.
    for (const char* name : {"real/woof", "real/great"}) EXPECT_NEAR(Loudness::Of(Heard(name)).loudest, -17, 1.5);
}

TEST_F(BakeTest, WrongSourcesNameTheirFileAndLine) {
    const std::vector<std::array<std::string, 3>> cases{
        {"art/bad.art", "<svg>\n<circle 0 0 40 pinkish/></svg>", "pinkish"},
        {"data/bad.yaml", "a: 1\nb: prop/no-such-thing", "no-such-thing"},
        {"sound/bad.yaml", "a: sine 300 0.1\nb: sine 300 0.1 gain=0", "silent"},
        {"sound/bad.yaml", "a: sine 300 0.1\nb: recording no/such/file.ogg 1 1", "no/such/file.ogg"},
        {"sound/bad.yaml", "a: sine 300 0.1\nb: sine 300 0.02", "too short"},
        {"sound/bad.abc", "L:1/4\nT:short\nM:4/4\nK:C\nCEGc|CEG|CEGc|", "Bar"},
    };
    for (const auto& [path, text, complaint] : cases) {
        Write(path, text);
        EXPECT_THAT([&] { Bake(project); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path + ":2"), HasSubstr(complaint))));
        // Left in place, this file would still be there to fail the next case's bake with the
        // wrong complaint.
        fs::remove(project.content / path);
    }
}

}  // namespace
}  // namespace nuvi::bake
