#include "house/talk/audio_player.h"

#include <gmock/gmock.h>

#include "bake/sound/layer.h"
#include "bake/sound/loudness.h"
#include "bake/sound/synth.h"

namespace nuvi {
namespace {

// Whether the child whispers or shouts, she hears herself about as loud as Nuvi's own voice, which the bake brings to
// -17 LUFS; a recording of little more than hiss is raised only so far.
TEST(TalkBack, ARecordingIsPlayedAsLoudAsHerVoice) {
    bake::Signal speech;
    bake::Noise noise;
    bake::Synthesise(bake::Layer("voice he lo nu wi 180>260>200 1.4"), noise, speech);
    const float peak = std::ranges::max(speech.samples, {}, [](float sample) { return std::abs(sample); });
    for (const float level : {0.1f, 0.3f, 1.0f}) {
        bake::Signal heard{1, speech.samples};
        for (float& sample : heard.samples) sample *= level / std::abs(peak);
        heard.samples = RaisedToHerVoice(heard.samples, 1, bake::kSampleRate);
        const bake::Loudness loudness = bake::Loudness::Of(heard);
        EXPECT_NEAR(loudness.loudest, -17, 2) << level;
        EXPECT_LE(loudness.truePeak, 0) << level;
    }
    std::vector<float> hiss(bake::kSampleRate, 0.001f);
    EXPECT_NEAR(RaisedToHerVoice(hiss, 1, bake::kSampleRate).front(), 0.008f, 1e-4f);
}

}  // namespace
}  // namespace nuvi
