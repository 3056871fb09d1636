/*
 * Makes the notes of one layer sample by sample and adds them to a mix. Synthesise settles how
 * many notes there are and when each begins, gets each one from Note, Speak or a recording, and
 * gives it the tremolo before mixing it in. Note sums sine waves, or filters noise through a band
 * that follows the pitch, under one envelope. The random numbers all come from the caller's Noise,
 * so one draw more or less changes what follows.
 */
#include "bake/sound/synth.h"

#include "bake/sound/recorded.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuvi::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// One sine wave of a tone, its frequency given as a multiple of the note's. Ratios that are not
// whole, such as the marimba's 3.93, give the ring of a struck thing.
struct Partial {
    double ratio;
    double gain;
    /// How much faster than the note it dies away.
    double damping = 0;
};

const std::map<std::string, std::vector<Partial>> kTimbres{
    {"sine", {{1, 1}}},
    {"flute", {{1, 1}, {2, 0.25}, {3, 0.1}}},
    {"reed", {{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.1}}},
    {"brass", {{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.2}, {6, 0.1}}},
    {"pluck", {{1, 1}, {2, 0.6, 4}, {3, 0.4, 8}, {4, 0.25, 12}, {5, 0.15, 18}}},
    {"marimba", {{1, 1, 2}, {3.93, 0.35, 14}, {9.5, 0.08, 30}}},
    {"bell", {{1, 1, 1}, {2, 0.3, 3}, {2.76, 0.3, 5}, {5.4, 0.12, 9}}},
    {"wood", {{1, 1, 3}, {1.58, 0.6, 6}, {2.7, 0.4, 10}}},
};

Signal Note(const Layer& layer, const Contour& pitch, double detune, Noise& noise) {
    const bool isNoise = layer.source == "noise";
    if (!isNoise && !kTimbres.contains(layer.source))
        throw std::runtime_error("there is no source '" + layer.source + "'");
    const std::vector<Partial> partials = isNoise ? std::vector<Partial>{} : kTimbres.at(layer.source);
    const double attack = layer["attack"];
    const double decay = layer["decay"];
    const double sharp = layer["sharp"];

    Signal note;
    BandPass band;
    double phase = 0;
    for (int i = 0; i < layer.seconds * kSampleRate; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.seconds;
        const double hertz = layer.Hertz(pitch, time) * detune;
        // The phase is summed step by step and not worked out from the time, so that a gliding
        // pitch bends the wave without a jump.
        phase += kTurn * hertz / kSampleRate;
        // Scaled so that a band of noise is about as loud as a tone, however narrow or low it is.
        double value = isNoise ? band.Filter(noise.Next(), hertz, sharp) * std::sqrt(12000 * sharp / hertz) : 0;
        for (const Partial& partial : partials) {
            // Leaves out partials above 19845 Hz, since those past half the sample rate would fold
            // back as false lower tones. At 7000 Hz the flute loses its third partial, at 21000.
            if (hertz * partial.ratio > kSampleRate * 0.45) continue;
            // `progress` goes from 0 to 1 over the note, so damping depends on the note's length
            // and not on seconds: the pluck's second partial, with 4, is down to exp(-2), or 0.14
            // of its gain, halfway through.
            value += partial.gain * std::exp(-partial.damping * progress) * std::sin(phase * partial.ratio);
        }
        // The lower of the rise over the attack and the fall over the last 10 ms, at most 1.
        const double edges = std::min({time / attack, (layer.seconds - time) / 0.01, 1.0});
        // Stays 1 through the attack, then falls to 0 at the end. Halfway down, a decay of 1 gives
        // 0.5 and one of 2 gives 0.25; a decay of 0 holds the note. The 1e-3 prevents a division
        // by zero when the attack fills the whole note.
        const double dying = std::pow(1 - std::max(time - attack, 0.0) / std::max(layer.seconds - attack, 1e-3), decay);
        note.samples.push_back(static_cast<float>(value * edges * dying));
    }
    return note;
}

void AddTremolo(const Layer& layer, Signal& note) {
    const double depth = layer["tremolo"];
    const double rate = layer["rate"];
    for (size_t i = 0; i < note.samples.size(); ++i) {
        // The factor starts at 1 and swings down to 1 - depth: with a depth of 0.4, between 1 and
        // 0.6.
        note.samples[i] *=
            static_cast<float>(1 - depth * (0.5 - 0.5 * std::cos(kTurn * rate * static_cast<double>(i) / kSampleRate)));
    }
}

}  // namespace

void Synthesise(const Layer& layer, Noise& noise, Signal& mix) {
    const double scatter = layer["scatter"];
    const bool recorded = layer.pitches.empty();
    // Fetched once, then copied for every repeat.
    const Signal sound = recorded ? Recorded(layer) : Signal{};
    // The whole row of pitches is repeated: 2 times with 3 pitches gives 6 notes, each a step
    // after the one before.
    const int count = static_cast<int>(layer["times"]) * (recorded ? 1 : static_cast<int>(layer.pitches.size()));
    for (int i = 0; i < count; ++i) {
        const double detune = recorded ? 1 : std::exp2(scatter * noise.Next());
        // The first note is not scattered in time, so the layer begins exactly at `at`.
        const double start = layer["at"] + layer["step"] * (i + (i > 0 ? scatter * noise.Next() : 0));
        Signal note = sound;
        if (!recorded) {
            const Contour& pitch = layer.pitches[i % layer.pitches.size()];
            note = layer.source == "voice" ? Speak(layer, pitch, noise) : Note(layer, pitch, detune, noise);
        }
        AddTremolo(layer, note);
        // Scatter can pull a note to before 0, which Add cannot take.
        mix.Add(note, std::max(start, 0.0), layer["gain"]);
    }
}

}  // namespace nuvi::bake
