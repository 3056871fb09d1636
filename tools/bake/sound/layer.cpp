/*
 * Parses one line of a sound recipe into a Layer and supplies the pitch curves and the moving
 * filter for making sound from it. Pitches are kept as logarithms of hertz, so glides and vibrato
 * move by musical intervals. Hertz joins a Contour's glide with the layer's vibrato at a given
 * time.
 */
#include "bake/sound/layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

/// A number, or a note such as C5, F#4 or Bb3.
double ParseHertz(std::string_view text) {
    // The position of a letter in this string is its semitone above C, with blanks standing for
    // the black keys. C5 gives 440 * 2^(1 - 9/12), about 523.25 Hz. Text that starts with none of
    // the letters is read as plain hertz.
    const size_t semitone = std::string_view("C D EF G A B").find(text.front());
    if (semitone == std::string_view::npos) return ParseNumber(text);
    const int shift = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
    const double octave = ParseNumber(text.substr(shift == 0 ? 1 : 2));
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + shift - 9) / 12.0);
}

}  // namespace

Contour::Contour(std::string_view text) {
    // The floor of 1 Hz keeps the logarithm finite for a pitch of 0.
    for (const std::string& point : Split(text, ">")) octaves_.push_back(std::log2(std::max(ParseHertz(point), 1.0)));
    if (octaves_.empty()) throw std::runtime_error("a pitch is missing");
}

double Contour::At(double progress) const {
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(octaves_.size() - 1);
    const auto before = static_cast<size_t>(place);
    // Halfway through "300>600" this gives about 424 Hz, not 450. Capping the second index covers
    // the end of the glide and contours of a single point.
    return std::exp2(
        std::lerp(octaves_[before], octaves_[std::min(before + 1, octaves_.size() - 1)], place - std::floor(place)));
}

Layer::Layer(std::string_view line)
    : options{{"at", 0},      {"gain", 1},     {"attack", 0.004}, {"decay", 2}, {"step", 0.08},
              {"times", 1},   {"scatter", 0},  {"vibrato", 0},    {"rate", 6},  {"tremolo", 0},
              {"sharp", 1.5}, {"breath", 0.1}, {"from", 0}} {
    std::vector<std::string> words;
    for (const std::string& word : Split(line)) {
        const size_t sign = word.find('=');
        if (sign == std::string::npos) {
            // Only names that already have a default are accepted, so a misspelt option fails
            // instead of being ignored. Options may stand anywhere in the line.
            words.push_back(word);
        } else if (options.contains(word.substr(0, sign))) {
            options[word.substr(0, sign)] = ParseNumber(word.substr(sign + 1));
        } else {
            throw std::runtime_error("there is no option " + word);
        }
    }
    const bool hasWords =
        !words.empty() && (words.front() == "voice" || words.front() == "say" || words.front() == "recording");
    // Sources with words need at least four words and the others exactly three. That also makes
    // the offsets from the end below valid: in "voice la la C4 0.5" the syllables are the two in
    // the middle.
    if (words.size() < 3 || hasWords != (words.size() > 3)) {
        throw std::runtime_error(
            "write SOURCE PITCH SECONDS, voice SYLLABLES... PITCH SECONDS, say WORDS... RATE SECONDS or recording "
            "FILE RATE SECONDS");
    }
    source = words.front();
    syllables.assign(words.begin() + 1, words.end() - 2);
    if (source == "say" || source == "recording") {
        rate = ParseNumber(words[words.size() - 2]);
        // Written as a negation so that NaN is refused too.
        if (!(rate > 0)) throw std::runtime_error("a rate is more than 0");
    } else {
        for (const std::string& pitch : Split(words[words.size() - 2], "/")) pitches.emplace_back(pitch);
    }
    seconds = ParseNumber(words.back());
}

double Layer::Hertz(const Contour& pitch, double time) const {
    const double swing = std::sin(2 * std::numbers::pi * (*this)["rate"] * time);
    // Vibrato is in semitones: a value of 1 swings 440 Hz between about 415 and 466. Past the
    // layer's end, At holds the last pitch.
    return pitch.At(time / seconds) * std::exp2((*this)["vibrato"] * swing / 12);
}

// Call it once per sample, in order, with a separate BandPass for each stream, as the state
// carries over. The centre is capped at 0.45 of the sample rate because the tangent grows without
// bound towards 0.5.
double BandPass::Filter(double input, double hertz, double sharpness) {
    // A state-variable filter in its trapezoidal form, which stays stable while its centre moves.
    const double g = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / sharpness));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    // The band's gain at the centre equals the sharpness, so dividing by it keeps the centre at
    // its input level however narrow the band is.
    return band / sharpness;
}

}  // namespace nuvi::bake
