/*
 * Holds the arithmetic on interleaved samples: reading and writing sound files, mixing, looping,
 * trimming and setting the loudness. Lengths are kept to whole frames, one sample for each
 * channel, so that the channels do not change places. The callers mix first, then fold or trim,
 * and call Level last, because the earlier steps change how loud the sound is.
 */
#include "bake/sound/signal.h"

#include "bake/sound/loudness.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace nuvi::bake {
namespace {

/// Loudness as heard, in LUFS: an effect's loudest moment, and a tune's whole, which lies under the effects.
constexpr double kEffectLoudness = -17;
constexpr double kMusicLoudness = -20.5;
/// How far a clip may end from its loudness, in LU.
constexpr double kLoudnessTolerance = 1.5;
/// In dBTP, with room for what the encoder adds.
constexpr double kPeakCeiling = -2;

// Decibels to a factor on the samples: -20 gives 0.1, and 6 gives about 2.
double Gain(double decibels) { return std::pow(10, decibels / 20); }

double Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

Signal Signal::Read(const fs::path& file) {
    SndfileHandle input(file);
    if (input.error()) throw std::runtime_error(input.strError());
    Signal signal{input.channels(), std::vector<float>(input.frames() * input.channels())};
    input.readf(signal.samples.data(), input.frames());
    return signal;
}

void Signal::WriteOgg(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    SndfileHandle output(file, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, kSampleRate);
    constexpr sf_count_t kChunk = 8192;  // The encoder takes a whole call's samples on its stack.
    // The count is in samples and not frames; 8192 divides evenly by one or two channels, so a
    // call never splits a frame of either. A file that failed to open skips the loop and is
    // reported after it.
    for (sf_count_t at = 0; at < std::ssize(samples) && !output.error(); at += kChunk) {
        output.write(samples.data() + at, std::min(kChunk, std::ssize(samples) - at));
    }
    if (output.error()) throw std::runtime_error(output.strError());
}

void Signal::Add(const Signal& other, double start, double gain) {
    // `start` must not be negative, since the offset is unsigned. Half a second in stereo is 22050
    // * 2 = 44100 samples. Both signals need the same number of channels, as samples are paired by
    // index.
    const size_t offset = std::lround(start * kSampleRate) * channels;
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[offset + i] += static_cast<float>(other.samples[i] * gain);
}

void Signal::FoldIntoLoop(double seconds) {
    const size_t length = std::lround(seconds * kSampleRate) * channels;
    if (length == 0) throw std::runtime_error("a loop needs a length");
    // A tail longer than the loop wraps round as often as it must: with a length of 4, sample 9
    // lands on 1. A signal shorter than the loop is filled up with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Signal::TrimTail() {
    // The floor is 50 dB under the sound's own peak, so a quiet sound is not cut sooner than a
    // loud one. Pure silence comes out empty, and Level then refuses it.
    const double floor = Peak(samples) * Gain(-50);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    // Rounds up to a whole frame: 5 samples in stereo become 6.
    samples.resize((end + channels - 1) / channels * channels);
    // The last 200 samples, or fewer in a shorter sound, go down in a straight line to 0, so that
    // the cut does not click.
    const size_t fade = std::min<size_t>(samples.size(), 200);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Signal::Level(Use use, double decibels) {
    if (!(Peak(samples) > 1e-4)) throw std::runtime_error("the sound is silent");
    const bool music = use == Use::Music;
    const double target = (music ? kMusicLoudness : kEffectLoudness) + decibels;
    // Holding the peaks down takes a little of the loudness, so a few rounds settle both.
    double change = 0;
    for (int round = 0; round < 10; ++round) {
        const Loudness loudness = Loudness::Of(*this);
        change = target - (music ? loudness.integrated : loudness.loudest);
        // The first round may not stop here: a sound that is already loud enough still has to pass
        // LimitPeaks once.
        if (round > 0 && std::abs(change) < 0.2) return;
        const auto gain = static_cast<float>(Gain(change));
        for (float& sample : samples) sample *= gain;
        LimitPeaks(*this, kPeakCeiling);
    }
    if (std::abs(change) > kLoudnessTolerance)
        throw std::runtime_error(
            fmt::format("it is heard {:.1f} LU under the others: too short or too sharp to be "
                        "as loud, so give it more body (a longer note, a slower decay)",
                        change));
}

}  // namespace nuvi::bake
