#include <numeric>

#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/audio/output.h"
#include "platform/storage/files.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

constexpr int kRate = 44100;

// The root mean square; it needs at least one sample.
float Level(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

/// A second of `wave(seconds)`, brought to a level in decibels below full scale.
Asset<AudioClip> Sound(float decibels, const std::function<float(float)>& wave) {
    std::vector<float> samples(kRate);
    for (int i = 0; i < kRate; ++i) samples[i] = wave(static_cast<float>(i) / kRate);
    // Divides out the wave's own level, so the clip ends at the wanted one whatever the wave's
    // height: -20 decibels gives 0.1. A silent wave has no level to divide by and can't be used.
    const float gain = std::pow(10.0f, decibels / 20) / Level(samples);
    for (float& sample : samples) sample *= gain;
    return AudioClip::FromSamples("test", samples, 1, kRate);
}

// A voice-like tone: twelve harmonics from 290 to 3480 Hz, each weaker in proportion to its
// number.
float Vowel(float time) {
    float sum = 0;
    for (float harmonic = 1; harmonic <= 12; ++harmonic) sum += std::sin(2 * kPi * 290 * harmonic * time) / harmonic;
    return sum;
}

class AudioTest : public RunTest {
protected:
    // The recorder and microphone are members here and go before the base class, so the run must
    // let go of them first.
    ~AudioTest() override { Unplug(); }

    Ref<AudioSource> Source() { return Make("{name: Speaker, AudioSource: {}}")->Get<AudioSource>(); }
    void Record() {
        recorder = AudioOutput::OpenRecorder(folder / "mix.wav");
        setup.audio = recorder.get();
        setup.microphone = &microphone;
        Restart();
    }
    void Unplug() {
        setup.audio = nullptr;
        setup.microphone = nullptr;
        // Restarting comes before the reset, so no running game still holds the recorder when it
        // is destroyed.
        Restart();
        recorder.reset();
    }
    /// The level of the recorded mix over a fifth of a second.
    float MixLevel(float from) {
        // The first call ends the recording, and later calls read the same file.
        if (recorder) Unplug();
        const auto mix = AudioClip::FromBytes("mix", ReadFile(folder / "mix.wav").value());
        return Level(mix->Samples(static_cast<int>(from * kRate), kRate / 5));
    }

    std::unique_ptr<AudioOutput> recorder;
    ScriptedMicrophone microphone;
};

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutASoundCard) {
    const Ref<AudioSource> source = Source();
    source->clip = Sound(-10, Vowel);
    source->pitch = 2;
    Time::SetScale(0);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Play(0.75f);
    // After the 0.5 second delay, 0.25 seconds at double pitch reach 0.5 in the clip, even with
    // the time scale at 0. Another 0.3 would reach 1.1, past its one second, so it has ended.
    EXPECT_NEAR(source->Position(), 0.5f, 0.01f);
    Play(0.3f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Play(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsDelayMixersAndListener) {
    Record();
    const Ref<AudioSource> music = Source();
    music->clip = Sound(-20, Vowel);
    music->loop = true;
    music->mixer = Mixer::Music;
    music->PlayDelayed(0.5f);
    Play(1);
    Audio::SetListenerVolume(0.5f);
    Play(0.5f);
    Audio::SetMixerVolume(Mixer::Music, -80);
    Play(0.5f);
    AudioSource::PlayEffect(music->clip);
    Play(0.5f);
    // The mix has a stretch for each half second: the delay, full level, half listener volume, the
    // music mixer turned down, and the effect. The effect matches the third stretch because the
    // listener's half still applies to it while the music mixer does not.
    EXPECT_LT(MixLevel(0.2f), 1e-4f);
    EXPECT_GT(MixLevel(0.7f), 0.05f);
    EXPECT_NEAR(MixLevel(1.2f) / MixLevel(0.7f), 0.5f, 0.02f);
    EXPECT_LT(MixLevel(1.7f), 1e-4f);
    EXPECT_NEAR(MixLevel(2.2f), MixLevel(1.2f), 0.002f);
}

TEST_F(AudioTest, ARaisedPitchLeavesOutWhatItLiftsPastTheTopOfTheMix) {
    Record();
    const Ref<AudioSource> source = Source();
    source->pitch = 1.9f;
    // At 1.9 times, 1 kHz stays well inside the mix, and 14 kHz would be 26.6 kHz: past the 22.05 kHz at its top.
    source->clip = Sound(-10, [](float time) { return std::sin(2 * kPi * 1000 * time); });
    source->Play();
    Play(0.4f);
    source->clip = Sound(-10, [](float time) { return std::sin(2 * kPi * 14000 * time); });
    source->Play();
    Play(0.4f);
    EXPECT_GT(MixLevel(0.1f), 0.05f);
    // Left in, the 26.6 kHz tone would fold back to 17.5 kHz and be heard at nearly full strength.
    EXPECT_LT(MixLevel(0.5f), MixLevel(0.1f) / 100);
}

/// Takes note of what starts on it, and loses every voice when told to, as a sound card that goes away does.
class LosingOutput : public AudioOutput {
public:
    struct Started {
        double offset;
        bool loop;
    };
    std::vector<Started> started;
    bool loseAll = false;

    Voice Start(std::shared_ptr<const AudioClip>, double offset, Tone tone) override {
        started.push_back({offset, tone.loop});
        // Voices are numbered from 1, in the order they started.
        return static_cast<Voice>(started.size());
    }
    void Adjust(Voice, Tone) override {}
    void Stop(Voice) override {}
    void StopAll() override {}
    // Reports the loss once and clears the flag, so what starts again afterwards is kept.
    bool Advance(double) override { return !std::exchange(loseAll, false); }
};

TEST_F(AudioTest, WhatPlaysWhenTheSoundCardIsLostStartsAgainWhereItStands) {
    LosingOutput output;
    setup.audio = &output;
    Restart();
    const Ref<AudioSource> music = Source();
    music->clip = Sound(-20, Vowel);
    music->loop = true;
    music->Play();
    Play(1.25f);
    ASSERT_EQ(output.started.size(), 1u);
    output.loseAll = true;
    Play(0.1f);
    ASSERT_EQ(output.started.size(), 2u);
    EXPECT_NEAR(output.started[1].offset, 0.26, 0.03) << "a quarter into its second time round";
    EXPECT_TRUE(output.started[1].loop);
    // The output is a local of this test and must be let go before it ends; the fixture's own
    // clean-up would come too late.
    Unplug();
}

TEST_F(AudioTest, TheLiveMicrophoneTellsQuietSpeechFromHissAndIsNotHeard) {
    EXPECT_FALSE(Microphone::Start(10, kRate));
    Record();
    const Ref<AudioSource> source = Source();
    source->clip = Microphone::Start(10, kRate);
    source->Play();
    const auto loudness = [&](Asset<AudioClip> sound) {
        microphone.Speak(sound);
        Play(0.5f);
        // Averages the spectrum over its bins, scaled by 1000 to give handy numbers.
        std::array<float, 1024> bins;
        source->GetSpectrum(bins);
        return std::accumulate(bins.begin(), bins.end(), 0.0f) / bins.size() * 1000;
    };
    EXPECT_GT(loudness(Sound(-30, Vowel)), 0.15f);
    EXPECT_LT(loudness(Sound(-60, [](float) { return Random::Range(-1.0f, 1.0f); })), 0.07f);
    // Two sounds of half a second each make one second of samples.
    EXPECT_NEAR(source->SamplePosition(), kRate, 2);
    // The first quarter second holds the vowel at -30 decibels, which is 0.0316.
    EXPECT_NEAR(Level(source->clip->Samples(0, kRate / 4)), 0.0316f, 0.002f);
    EXPECT_LT(MixLevel(0.2f), 1e-4f);
}

/// Hears a hum, a frame's worth at each read, until it is unplugged.
class UnpluggedMicrophone : public MicrophoneDevice {
public:
    bool plugged = true;

    std::string Name() const override { return "Headset"; }
    bool Start(int) override { return true; }
    void Read(Pcm& samples) override {
        // Once unplugged it adds no samples and reports no error, so the loss can be told only
        // from the count standing still.
        if (plugged) samples.resize(samples.size() + kRate / 60, 1000);
    }
    void Stop() override {}
};

TEST_F(AudioTest, AMicrophoneThatGoesEndsItsCaptureWithWhatItHeard) {
    UnpluggedMicrophone headset;
    setup.microphone = &headset;
    Restart();
    const Asset<AudioClip> clip = Microphone::Start(10, kRate);
    Play(0.5f);
    headset.plugged = false;
    const int heard = clip->CapturedCount();
    // The gap is checked at 0.9 and at 1.1 seconds, so the capture must give up between the two.
    Play(0.9f);
    EXPECT_TRUE(Microphone::IsCapturing()) << "a short gap is not the end";
    Play(0.2f);
    EXPECT_FALSE(Microphone::IsCapturing());
    EXPECT_EQ(clip->CapturedCount(), heard);
    EXPECT_GT(heard, kRate / 3);
    Unplug();
}

}  // namespace
}  // namespace nuvi
