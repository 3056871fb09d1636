#pragma once

#include "bake/sound/signal.h"

namespace nuvi::bake {

/// Loudness as people hear it: K-weighted and gated, in LUFS, with the peak between samples in dBTP.
struct Loudness {
    /// Of the whole, leaving out its silences: how loud a tune or a mix of a scene is.
    double integrated = 0;
    /// Of its loudest 400 ms, a clip shorter than that heard against the silence after it: how loud an effect is.
    double loudest = 0;
    double truePeak = 0;

    static Loudness Of(const Signal& signal, int sampleRate = kSampleRate);
};

/// How much of its energy lies above `hertz`, in dB (0 is all of it): a phone's small speaker plays little under
/// 250 Hz.
double ShareAbove(const Signal& signal, double hertz, int sampleRate = kSampleRate);

/// Holds the peaks between samples at `ceiling` dBTP or under, by turning the gain down around each loud peak and
/// up again over some milliseconds, so that a short, sharp clip can be as loud as a long one.
void LimitPeaks(Signal& signal, double ceiling);

}  // namespace nuvi::bake
