#include "platform/audio/mix_stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuvi {
namespace {

/// The whole is lifted by this first: the music, made to lie under the effects, carries a quiet scene.
constexpr double kLiftDecibels = 1;
/// Its level is measured over 0.4 s, as people hear how loud a moment is, and it is turned down by seven eighths of
/// what a busy moment stands over `kBusyLoudness`, which one sound alone, at its loudest, does not reach.
constexpr double kMeasureSeconds = 0.4;
constexpr double kBusyLoudness = MixStage::kSceneLoudness + 1;
constexpr double kBusyRatio = 8;
constexpr double kTurnDownSeconds = 0.1, kTurnUpSeconds = 1;
/// The samples' own peaks are held this far under the ceiling, for the peaks between them.
constexpr double kPeakMargin = 1;
constexpr double kLookAheadSeconds = 0.003, kPeakReleaseSeconds = 0.08;

double Gain(double decibels) { return std::pow(10, decibels / 20); }
double Speed(double seconds, int frequency) { return 1 - std::exp(-1 / (seconds * frequency)); }

}  // namespace

double MixStage::Biquad::Filter(double in, std::span<double, 4> state) const {
    const double out = b0 * in + b1 * state[0] + b2 * state[1] - a1 * state[2] - a2 * state[3];
    state[1] = state[0];
    state[0] = in;
    state[3] = state[2];
    state[2] = out;
    return out;
}

MixStage::MixStage(int channels, int frequency)
    : channels_(channels),
      weighting_(static_cast<size_t>(channels) * 8),
      meanSquareSpeed_(Speed(kMeasureSeconds, frequency)),
      loudnessAttack_(Speed(kTurnDownSeconds, frequency)),
      loudnessRelease_(Speed(kTurnUpSeconds, frequency)),
      peakRelease_(Speed(kPeakReleaseSeconds, frequency)),
      radius_(static_cast<size_t>(kLookAheadSeconds * frequency / 2) * 2) {
    // The ear's weighting of loudness: a shelf that lifts what lies over about 1.5 kHz by 4 dB, and a high-pass
    // that leaves out the lowest tones.
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / frequency);
    const double shelfQ = 0.7071752369554196, high = Gain(3.999843853973347), band = std::pow(high, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    shelf_ = {.b0 = (high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
              .b1 = 2 * (shelfK * shelfK - high) / shelfA0,
              .b2 = (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
              .a1 = 2 * (shelfK * shelfK - 1) / shelfA0,
              .a2 = (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / frequency), passQ = 0.5003270373238773;
    const double passA0 = 1 + passK / passQ + passK * passK;
    highPass_ = {.b0 = 1,
                 .b1 = -2,
                 .b2 = 1,
                 .a1 = 2 * (passK * passK - 1) / passA0,
                 .a2 = (1 - passK / passQ + passK * passK) / passA0};
}

double MixStage::LoudnessGain(std::span<const float> frame) {
    double sum = 0;
    for (size_t channel = 0; channel < frame.size(); ++channel) {
        const std::span<double, 8> state(weighting_.data() + channel * 8, 8);
        const double weighted = highPass_.Filter(shelf_.Filter(frame[channel], state.first<4>()), state.last<4>());
        sum += weighted * weighted;
    }
    meanSquare_ += (sum - meanSquare_) * meanSquareSpeed_;
    const double loudness = -0.691 + 10 * std::log10(std::max(meanSquare_, 1e-12));
    const double target = Gain(-std::max(0.0, loudness - kBusyLoudness) * (1 - 1 / kBusyRatio));
    loudnessGain_ += (target - loudnessGain_) * (target < loudnessGain_ ? loudnessAttack_ : loudnessRelease_);
    return loudnessGain_;
}

float MixStage::PeakGain() {
    // Each frame takes the least gain that the frames within `radius_` of it need, averaged over half of that: the
    // gain falls smoothly before a peak and is at most what the peak needs when it comes.
    const size_t window = radius_ + 1;
    const double least = least_.front().second;
    held_.push_back(least);
    heldSum_ += least;
    if (held_.size() > window) {
        heldSum_ -= held_.front();
        held_.pop_front();
    }
    const double averaged = (heldSum_ + static_cast<double>(window - held_.size())) / static_cast<double>(window);
    peakGain_ = averaged < peakGain_ ? averaged : peakGain_ + (averaged - peakGain_) * peakRelease_;
    return static_cast<float>(peakGain_);
}

void MixStage::Process(std::span<float> samples) {
    const auto channels = static_cast<size_t>(channels_);
    const auto ceiling = static_cast<float>(Gain(kPeakCeiling - kPeakMargin));
    const size_t delay = radius_ + radius_ / 2;
    const auto lift = static_cast<float>(Gain(kLiftDecibels));
    for (size_t at = 0; at + channels <= samples.size(); at += channels, ++count_) {
        const std::span<float> frame = samples.subspan(at, channels);
        for (float& sample : frame) sample *= lift;
        const auto gain = static_cast<float>(LoudnessGain(frame));
        float peak = 0;
        for (float& sample : frame) {
            sample *= gain;
            peak = std::max(peak, std::abs(sample));
            delayed_.push_back(sample);
        }
        const double needed = peak > ceiling ? ceiling / peak : 1.0;
        while (!least_.empty() && least_.back().second >= needed) least_.pop_back();
        least_.emplace_back(count_, needed);
        while (least_.front().first + 2 * radius_ < count_) least_.pop_front();
        const float peakGain = PeakGain();
        for (float& sample : frame) {
            if (delayed_.size() > delay * channels) {
                sample = delayed_.front() * peakGain;
                delayed_.pop_front();
            } else {
                sample = 0;
            }
        }
    }
}

}  // namespace nuvi
