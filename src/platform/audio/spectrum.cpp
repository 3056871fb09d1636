/*
 * Runs a real FFT over the window and scales the result to strengths, keeping a plan for each bin
 * count in each thread.
 */
#include "platform/audio/spectrum.h"

#include <cmath>
#include <complex>
#include <kissfft.hh>
#include <map>
#include <vector>

namespace nuvi {
namespace {

/// A sine of full scale reads as half of this.
constexpr float kScale = 3;

}  // namespace

void ComputeSpectrum(std::span<const float> window, std::span<float> bins) {
    if (bins.empty()) return;
    thread_local std::map<size_t, kissfft<float>> plans;
    const auto& plan = plans.try_emplace(bins.size(), bins.size(), false).first->second;
    std::vector<std::complex<float>> waves(bins.size());
    // The transform reads two samples for each bin and packs the values at 0 Hz and at half the
    // rate into `waves[0]`, so that entry is no single strength.
    plan.transform_real(window.data(), waves.data());
    const float scale = kScale / static_cast<float>(window.size());
    bins[0] = 0;
    for (size_t bin = 1; bin < bins.size(); ++bin) bins[bin] = std::sqrt(std::norm(waves[bin])) * scale;
}

}  // namespace nuvi
