/*
 * Speaks syllables by imitating a voice: a stack of harmonics shaped by three resonances, and
 * noise filtered through bands at the same three frequencies for breath and hiss. Speak spells the
 * syllables into mouth settings, gives each a share of the layer's time, and lets the mouth glide
 * from one to the next. The mouth, the phase, the wander and the filters carry over from letter to
 * letter, since starting them anew would be heard as a click.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/sound/synth.h"

namespace nuvi::bake {
namespace {

/// How the mouth is set for one letter.
struct Mouth {
    // The frequencies, in hertz, at which the mouth resonates.
    std::array<double, 3> formants;
    double voiced;
    // Noise that the letter has of its own, whatever the layer's `breath` is.
    double hiss;
    /// Its share of the time, beside a vowel's 1.
    double length;
};

// The formants are a small child's.
const std::map<char, Mouth> kLetters{
    {'a', {{1100, 1650, 3400}, 1, 0, 1}},     {'e', {{720, 2550, 3600}, 0.95, 0, 1}},
    {'i', {{450, 3150, 3800}, 0.85, 0, 1}},   {'o', {{680, 1100, 3300}, 0.95, 0, 1}},
    {'u', {{460, 900, 3200}, 0.8, 0, 1}},     {'m', {{330, 700, 1200}, 0.5, 0, 0.7}},
    {'n', {{330, 1700, 2800}, 0.45, 0, 0.5}}, {'w', {{380, 750, 3000}, 0.5, 0, 0.4}},
    {'y', {{380, 3200, 3900}, 0.5, 0, 0.4}},  {'l', {{430, 1500, 3400}, 0.55, 0, 0.4}},
    {'b', {{300, 900, 2600}, 0.08, 0, 0.3}},  {'h', {{1000, 2000, 3400}, 0, 0.35, 0.45}},
    {'s', {{5500, 7000, 8500}, 0, 0.5, 0.8}}, {'c', {{3000, 4200, 5500}, 0, 0.9, 0.5}},
    {'f', {{1400, 2600, 5000}, 0, 0.3, 0.7}}, {'-', {{700, 1700, 3400}, 0, 0, 0.8}},
    {' ', {{700, 1700, 3400}, 0, 0, 0.3}},
};

// The highest harmonic stays under half the sample rate as long as the pitch is below 22050 / 14 =
// 1575 Hz.
constexpr int kHarmonics = 14;
/// Seconds that the mouth, and the breath, take to follow a new letter.
constexpr double kMouthLag = 0.022;
constexpr double kBreathLag = 0.009;

std::vector<Mouth> Spell(const std::vector<std::string>& syllables) {
    std::vector<Mouth> mouths;
    for (const std::string& syllable : syllables) {
        // The added space closes the mouth briefly after each syllable: "ba" is spelt b, a and a
        // pause. Letters outside the table throw, capitals among them.
        for (const char letter : syllable + ' ') {
            if (!kLetters.contains(letter)) throw std::runtime_error(std::string("the voice has no letter ") + letter);
            mouths.push_back(kLetters.at(letter));
        }
    }
    return mouths;
}

/// How well the mouth lets a harmonic through.
double Resonance(const Mouth& mouth, double hertz) {
    constexpr std::array kGains{1.0, 0.6, 0.22};
    double gain = 0;
    for (size_t k = 0; k < kGains.size(); ++k) {
        // `off` is the distance from the resonance in units of its width. At 1000 Hz the width is
        // 130 + 60 = 190 Hz, so a harmonic 190 Hz away gets half of that resonance's gain.
        const double off = (hertz - mouth.formants[k]) / (130 + 0.06 * mouth.formants[k]);
        gain += kGains[k] / (1 + off * off);
    }
    return gain;
}

}  // namespace

Signal Speak(const Layer& layer, const Contour& pitch, Noise& noise) {
    const std::vector<Mouth> letters = Spell(layer.syllables);
    double total = 0;
    // Letters share the layer's seconds by their lengths. "ba" adds up to 0.3 + 1 + 0.3 = 1.6, so
    // in 0.8 seconds the vowel gets 0.5.
    for (const Mouth& letter : letters) total += letter.length;
    const double breath = layer["breath"];

    Signal speech;
    // Starts in the first letter's shape but with no sound, so that the voice swells in without a
    // click.
    Mouth now{letters.front().formants, 0, 0, 0};
    std::array<BandPass, 3> bands;
    double phase = 0;
    double wander = 0;
    for (const Mouth& letter : letters) {
        for (int i = 0; i < letter.length / total * layer.seconds * kSampleRate; ++i) {
            // Each sample closes a small part of the gap, about 1/970 for the mouth and 1/397 for
            // the breath, so about 63% is closed after one lag.
            for (size_t k = 0; k < bands.size(); ++k)
                now.formants[k] += (letter.formants[k] - now.formants[k]) / (kMouthLag * kSampleRate);
            now.voiced += (letter.voiced - now.voiced) / (kBreathLag * kSampleRate);
            now.hiss += (letter.hiss - now.hiss) / (kBreathLag * kSampleRate);

            // A living voice never holds still, and scoops up into each syllable.
            wander += (noise.Next() * 0.6 - wander) * 0.001;
            // One sample is added in each round, so speech.Seconds() is the present time. With
            // `voiced` at 0 the pitch lies a tenth low, 360 Hz for 400, and it rises as the voice
            // sets in.
            const double hertz = layer.Hertz(pitch, speech.Seconds()) * (0.9 + 0.1 * now.voiced + wander);
            phase += 2 * std::numbers::pi * hertz / kSampleRate;

            double tone = 0;
            double power = 0;
            for (int n = 1; n <= kHarmonics; ++n) {
                // The extra 0.3 keeps the fundamental audible when no resonance lies near it.
                const double gain = (Resonance(now, hertz * n) + (n == 1 ? 0.3 : 0)) / std::sqrt(n);
                tone += gain * std::sin(phase * n);
                // Dividing by the root of this sum keeps the tone about equally strong while the
                // resonances move across the harmonics. It cannot be 0, because every gain is
                // positive.
                power += gain * gain;
            }
            double air = 0;
            const double white = noise.Next();
            for (size_t k = 0; k < bands.size(); ++k) air += bands[k].Filter(white, now.formants[k], 4);
            // `breath` moves the voiced part from tone to air: at 0.2 a full vowel has 0.8 of its
            // tone and 2.5 * 0.2 = 0.5 of the air.
            const double value =
                tone / std::sqrt(power) * now.voiced * (1 - breath) + air * 2.5 * (now.hiss + breath * now.voiced);
            speech.samples.push_back(static_cast<float>(value));
        }
    }
    return speech;
}

}  // namespace nuvi::bake
