#include "bake/sound/loudness.h"

#include <gmock/gmock.h>

#include "bake/core/build_info.h"
#include "bake/sound/layer.h"
#include "bake/sound/synth.h"

namespace nuvi::bake {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

Signal Made(const std::string& recipe) {
    Signal signal;
    Noise noise;
    Synthesise(Layer(recipe), noise, signal);
    return signal;
}

// A click, a soft long note, a harsh burst and a hum are heard as loud as each other once levelled, and none of them
// peaks over the ceiling. A tick too short to be heard as loud is refused.
TEST(Loudness, LevelledEffectsAreHeardAlikeUnderTheirCeiling) {
    for (const char* recipe :
         {"wood 1700 0.1 decay=0.5", "flute C5 1.5 gain=0.01", "noise 2000 0.3 gain=40", "sine 60 0.5"}) {
        Signal signal = Made(recipe);
        signal.Level(Signal::Use::Effect, 0);
        const Loudness loudness = Loudness::Of(signal);
        EXPECT_NEAR(loudness.loudest, -17, 1.5) << recipe;
        EXPECT_LE(loudness.truePeak, -2) << recipe;
    }
    Signal tick = Made("wood 1700 0.02");
    EXPECT_THROW(tick.Level(Signal::Use::Effect, 0), std::runtime_error);
}

Signal Sine(double hertz) {
    Signal sine;
    for (int i = 0; i < kSampleRate * 3; ++i)
        sine.samples.push_back(static_cast<float>(std::sin(2 * M_PI * hertz * i / kSampleRate)));
    return sine;
}

TEST(Loudness, SinesMeasureAsTheStandardSays) {
    // A 997 Hz sine at 0 dBFS in one channel reads -3.01 LUFS, and a small speaker plays all of it.
    const Loudness loudness = Loudness::Of(Sine(997));
    EXPECT_NEAR(loudness.integrated, -3.01, 0.05);
    EXPECT_NEAR(loudness.loudest, -3.01, 0.05);
    EXPECT_NEAR(loudness.truePeak, 0, 0.1);
    EXPECT_NEAR(ShareAbove(Sine(997), 250), 0, 0.5);
    EXPECT_LT(ShareAbove(Sine(60), 250), -20);
}

// What the game plays, as baked: effects and her voice each within their band, tunes under them, no clip's peak
// over -1 dBTP once encoded, and enough of each above 250 Hz for a phone's speaker.
TEST(Loudness, EveryBakedClipIsInItsBand) {
    const fs::path sounds = fs::path(kBuildFolder) / "baked" / "sound";
    std::vector<double> effects, voices, tunes;
    for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string name = entry.path().lexically_relative(sounds).string();
        const Signal signal = Signal::Read(entry.path());
        const Loudness loudness = Loudness::Of(signal);
        EXPECT_LE(loudness.truePeak, -1) << name;
        EXPECT_GE(ShareAbove(signal, 250), -7) << name << " is mostly too low for a phone's speaker";
        if (signal.Seconds() > 8) {
            tunes.push_back(loudness.integrated);
            EXPECT_THAT(loudness.integrated, AllOf(Ge(-21.5), Le(-19.5))) << name;
        } else {
            (name.starts_with("nuvi/") ? voices : effects).push_back(loudness.loudest);
            EXPECT_THAT(loudness.loudest, AllOf(Ge(-18.5), Le(-15.5))) << name;
        }
    }
    ASSERT_GE(effects.size(), 100u);
    ASSERT_GE(voices.size(), 20u);
    ASSERT_GE(tunes.size(), 10u);
    EXPECT_LE(std::ranges::max(voices) - std::ranges::min(voices), 2);
}

}  // namespace
}  // namespace nuvi::bake
