#pragma once

#include <map>
#include <random>

#include "bake/sound/signal.h"

namespace nuvi::bake {

/// A pitch that glides through its points at an even pace: "300>600>C5".
class Contour {
public:
    explicit Contour(std::string_view text);
    /// In hertz, at `progress` from 0 to 1.
    double At(double progress) const;

private:
    std::vector<double> octaves_;
};

/// One line of a recipe. docs/sound-sources.md gives its form.
struct Layer {
    explicit Layer(std::string_view line);

    std::string source;
    /// For the voice: its syllables; for speech, the words; for a recording, its file.
    std::vector<std::string> syllables;
    /// For speech and recordings, how much faster than as recorded they play, which raises their pitch too.
    double rate = 1;
    /// One after the other, `step` seconds apart.
    std::vector<Contour> pitches;
    double seconds = 0;
    std::map<std::string, double> options;

    double operator[](const std::string& option) const { return options.at(option); }
    /// The pitch at `time`, with the vibrato.
    double Hertz(const Contour& pitch, double time) const;
};

/// Lets a band around a moving centre through.
class BandPass {
public:
    double Filter(double input, double hertz, double sharpness);

private:
    double band_ = 0;
    double low_ = 0;
};

/// The same at every bake.
class Noise {
public:
    /// From -1 to 1.
    double Next() { return static_cast<double>(engine_()) / std::minstd_rand::max() * 2 - 1; }

private:
    std::minstd_rand engine_{20240101};
};

}  // namespace nuvi::bake
