#pragma once

#include <span>

namespace nuvi {

/// Fills `bins` with the strengths from 0 Hz up to half the sampling rate. `window` holds twice as many samples as
/// there are bins and is taken as it is (a rectangular window), but for a constant offset, which is left out.
///
/// The scale puts a mean bin of 0.0001, over 1,024 bins, between quiet speech (-30 dBFS) and hiss (-60 dBFS).
void ComputeSpectrum(std::span<const float> window, std::span<float> bins);

}  // namespace nuvi
