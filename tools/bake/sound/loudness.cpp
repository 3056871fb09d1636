/*
 * Measures how loud a signal is, how much of its energy lies above a frequency, and holds its
 * peaks under a ceiling. Samples are interleaved by channel, so a frame is one sample of each.
 * LimitPeaks relies on Loudness::Of: it measures, turns the gain down in place and measures again
 * until the true peak fits.
 */
#include "bake/sound/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

namespace nuvi::bake {
namespace {

/// The meter's momentary window.
constexpr double kWindowSeconds = 0.4;
// The window moves by an eighth of its length between readings, so a short loud moment isn't
// missed between two windows.
constexpr double kHopSeconds = 0.05;

// Converts decibels to an amplitude factor: -6 dB is about 0.5. Energies, as in ShareAbove, use 10
// in place of 20.
double Gain(double decibels) { return std::pow(10, decibels / 20); }

// Owns the library's state and frees it on every way out of a measurement. Copies are forbidden
// because two owners would free the same state. The modes asked for here are the ones the queries
// in Loudness::Of need.
struct Meter {
    ebur128_state* state;
    Meter(int channels, int rate)
        : state(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate),
                             EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK)) {
        if (!state) throw std::runtime_error("the loudness meter cannot start");
    }
    ~Meter() { ebur128_destroy(&state); }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
};

}  // namespace

Loudness Loudness::Of(const Signal& signal, int sampleRate) {
    const int channels = signal.channels;
    Meter meter(channels, sampleRate);
    const size_t frames = signal.samples.size() / channels;
    const auto hop = static_cast<size_t>(kHopSeconds * sampleRate);
    // A clip shorter than the window is heard with the silence that follows it.
    const auto padded = std::max(frames, static_cast<size_t>(kWindowSeconds * sampleRate));
    const std::vector<float> silence(hop * channels);
    double loudest = -HUGE_VAL;
    for (size_t at = 0; at < padded; at += hop) {
        const size_t count = std::min(hop, padded - at);
        const float* samples = at < frames ? signal.samples.data() + at * channels : silence.data();
        // The smaller count keeps the last read inside the samples. After them the meter is fed
        // from the silent buffer.
        ebur128_add_frames_float(meter.state, samples, at < frames ? std::min(count, frames - at) : count);
        // No reading is taken until a full window has gone in. At 48,000 Hz a hop is 2,400 frames,
        // so the first reading comes after the eighth hop.
        if (at + count >= static_cast<size_t>(kWindowSeconds * sampleRate)) {
            double momentary = -HUGE_VAL;
            ebur128_loudness_momentary(meter.state, &momentary);
            loudest = std::max(loudest, momentary);
        }
    }
    Loudness loudness;
    ebur128_loudness_global(meter.state, &loudness.integrated);
    loudness.loudest = loudest;
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter.state, static_cast<unsigned>(channel), &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    // The meter gives a linear peak, where 1.0 is 0 dBTP. The floor makes silence -200 instead of
    // minus infinity.
    loudness.truePeak = 20 * std::log10(std::max(peak, 1e-10));
    return loudness;
}

double ShareAbove(const Signal& signal, double hertz, int sampleRate) {
    // Two high-pass filters of the second order, one after the other.
    const double omega = 2 * std::numbers::pi * hertz / sampleRate, alpha = std::sin(omega) / std::numbers::sqrt2;
    const double a0 = 1 + alpha, a1 = -2 * std::cos(omega) / a0, a2 = (1 - alpha) / a0;
    const double b0 = (1 + std::cos(omega)) / 2 / a0, b1 = -2 * b0, b2 = b0;
    double all = 0, above = 0;
    for (int channel = 0; channel < signal.channels; ++channel) {
        std::array<double, 4> first{}, second{};
        const auto filter = [&](std::array<double, 4>& state, double in) {
            const double out = b0 * in + b1 * state[0] + b2 * state[1] - a1 * state[2] - a2 * state[3];
            // The state holds the last two inputs, then the last two outputs. Each of the two
            // filters has its own, and both start at zero for each channel, so no channel's tail
            // leaks into the next.
            state = {in, state[0], out, state[2]};
            return out;
        };
        for (size_t i = channel; i < signal.samples.size(); i += signal.channels) {
            const double sample = signal.samples[i];
            const double high = filter(second, filter(first, sample));
            all += sample * sample;
            above += high * high;
        }
    }
    // Energy is summed over all channels before the ratio: a tenth of it above the frequency gives
    // -10. The equal floors avoid dividing by zero, and make silence come out as 0.
    return 10 * std::log10(std::max(above, 1e-20) / std::max(all, 1e-20));
}

void LimitPeaks(Signal& signal, double ceiling) {
    constexpr double kLookAheadSeconds = 0.004;
    constexpr double kReleaseSeconds = 0.08;
    const int channels = signal.channels;
    const size_t frames = signal.samples.size() / channels;
    const auto radius = static_cast<size_t>(kLookAheadSeconds * kSampleRate);
    const double release = 1 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    // The meter's peaks lie a little over the samples' own: aim under them, and measure again.
    for (double aim = ceiling - 0.3; Loudness::Of(signal).truePeak > ceiling; aim -= 0.5) {
        if (aim < ceiling - 12) throw std::runtime_error("its peaks cannot be held down");
        const double limit = Gain(aim);
        std::vector<double> needed(frames, 1.0);
        for (size_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                const double sample = std::abs(signal.samples[frame * channels + channel]);
                // Channels share one gain, the least that any of them needs, so the balance
                // between them stays. With a limit of 0.5, a sample of 0.8 needs 0.625.
                if (sample > limit) needed[frame] = std::min(needed[frame], limit / sample);
            }
        }
        // Each frame takes the least gain that a frame within `radius` of it needs...
        std::vector<double> least(frames);
        std::deque<size_t> window;
        for (size_t frame = 0, next = 0; frame < frames; ++frame) {
            for (; next < frames && next <= frame + radius; ++next) {
                while (!window.empty() && needed[window.back()] >= needed[next]) window.pop_back();
                // The window holds frame numbers whose needed gains rise from front to back, so
                // the front is the least. An earlier frame that needs no less than the new one can
                // never be the least again and is dropped. With a radius of 1, needs of 1, 0.8,
                // 0.5, 1 give 0.8, 0.5, 0.5, 0.5. Each frame enters once, so the work doesn't grow
                // with the radius.
                window.push_back(next);
            }
            while (window.front() + radius < frame) window.pop_front();
            least[frame] = needed[window.front()];
        }
        // ...averaged over half of that, which still holds every peak down and turns the gain down smoothly before
        // it, and is let up again slowly after it.
        const size_t half = radius / 2;
        // Running totals give each average by one subtraction. The average at a peak holds it down
        // because every frame in it is within `radius` of the peak, and so already has a gain no
        // higher than the peak needs.
        std::vector<double> sums(frames + 1, 0.0);
        for (size_t frame = 0; frame < frames; ++frame) sums[frame + 1] = sums[frame] + least[frame];
        double gain = 1;
        for (size_t frame = 0; frame < frames; ++frame) {
            const size_t from = frame > half ? frame - half : 0, to = std::min(frames, frame + half + 1);
            // Near the ends fewer frames are averaged, so the divisor is the real count.
            const double target = (sums[to] - sums[from]) / static_cast<double>(to - from);
            // Falls are followed at once, and rises close only a share of the gap, so the gain
            // never exceeds its target. Coming back from 0.5 to 1, it reaches about 0.82 after 80
            // ms.
            gain = target < gain ? target : gain + (target - gain) * release;
            for (int channel = 0; channel < channels; ++channel)
                signal.samples[frame * channels + channel] *= static_cast<float>(gain);
        }
    }
}

}  // namespace nuvi::bake
