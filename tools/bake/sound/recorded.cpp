/*
 * Makes a signal from a recording on disk or from words spoken by a speech synthesiser. Both
 * arrive as mono samples at their own rate, and Recorded then resamples them to the game's rate,
 * cuts them to the layer's length and smooths both ends.
 */
#include "bake/sound/recorded.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>

namespace nuvi::bake {
namespace {

/// Where Debian's packages keep their data.
constexpr auto kSharedData = "/usr/share";
/// A warm, natural voice of the speech synthesiser's.
constexpr auto kSpeakingVoice = "(voice_cmu_us_slt_arctic_hts)";

struct Heard {
    std::vector<float> mono;
    int rate = kSampleRate;
};

Heard ReadMono(const fs::path& file) {
    SndfileHandle input(file.string());
    if (input.error()) throw std::runtime_error(fmt::format("{}: {}", file.string(), input.strError()));
    std::vector<float> frames(static_cast<size_t>(input.frames() * input.channels()));
    input.readf(frames.data(), input.frames());
    Heard heard{std::vector<float>(static_cast<size_t>(input.frames())), input.samplerate()};
    for (size_t frame = 0; frame < heard.mono.size(); ++frame) {
        // Channels are averaged, not summed, so the mix can't get louder than its loudest channel:
        // 0.6 and 0.2 give 0.4.
        for (int channel = 0; channel < input.channels(); ++channel)
            heard.mono[frame] += frames[frame * input.channels() + channel] / static_cast<float>(input.channels());
    }
    return heard;
}

Heard Said(const std::string& words) {
    const ScratchFolder scratch;
    const fs::path text = scratch.Path() / "words.txt", wav = scratch.Path() / "said.wav";
    WriteFile(text, words);
    RunProgram({"text2wave", "-eval", kSpeakingVoice, "-o", wav.string(), text.string()}, scratch.Path() / "log");
    // The samples are read into memory while the scratch folder still exists, so the result
    // doesn't depend on its files.
    return ReadMono(wav);
}

}  // namespace

Signal Recorded(const Layer& layer) {
    std::string words;
    // Layer split the line into words, and they are joined again with single spaces, into a
    // sentence or a path below the shared data.
    for (const std::string& word : layer.syllables) words += (words.empty() ? "" : " ") + word;
    const Heard heard = layer.source == "say" ? Said(words) : ReadMono(fs::path(kSharedData) / words);
    // Resampled to the game's rate, and faster by the layer's.
    const double step = layer.rate * heard.rate / kSampleRate;
    // The start is counted in seconds of the recording itself, whatever the layer's rate.
    const double start = layer["from"] * heard.rate;
    const double attack = layer["attack"];
    Signal sound;
    for (int i = 0; i < layer.seconds * kSampleRate; ++i) {
        const double place = start + i * step;
        const auto before = static_cast<size_t>(place);
        // Interpolation needs the following sample too, so the sound ends here when the recording
        // runs out, and may be shorter than the layer asks.
        if (before + 1 >= heard.mono.size()) break;
        const double value = std::lerp(heard.mono[before], heard.mono[before + 1], place - std::floor(place));
        const double time = static_cast<double>(i) / kSampleRate;
        // The gain climbs from 0 over the attack, so a start in the middle of a recording doesn't
        // click.
        sound.samples.push_back(static_cast<float>(value * std::min(time / attack, 1.0)));
    }
    if (sound.samples.empty()) throw std::runtime_error("nothing is left of it from its start on");
    // The last 10 ms, or the whole sound if shorter, fade out. Counting runs backwards from the
    // end, so the very last sample becomes 0.
    const size_t fade = std::min<size_t>(sound.samples.size(), kSampleRate / 100);
    for (size_t i = 0; i < fade; ++i)
        sound.samples[sound.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return sound;
}

}  // namespace nuvi::bake
