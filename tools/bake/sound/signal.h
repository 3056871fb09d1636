#pragma once

#include <vector>

#include "bake/core/files.h"

namespace nuvi::bake {

constexpr int kSampleRate = 44100;

/// Sound as samples, channels interleaved.
struct Signal {
    int channels = 1;
    std::vector<float> samples;

    static Signal Read(const fs::path& file);
    void WriteOgg(const fs::path& file) const;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / kSampleRate; }
    /// Mixes `other` in from `start` seconds on, growing as needed.
    void Add(const Signal& other, double start, double gain);
    /// Cuts it to `seconds` and lays what rings on over the beginning, so that it repeats without a seam.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end, and fades into it.
    void TrimTail();

    enum class Use { Effect, Music };
    /// Brings it to the loudness of its use as heard, changed by `decibels`, with its peaks held under -2 dBTP.
    /// Throws when it is silent.
    void Level(Use use, double decibels);
};

}  // namespace nuvi::bake
