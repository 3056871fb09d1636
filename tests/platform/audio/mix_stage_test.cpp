#include "platform/audio/mix_stage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "bake/sound/loudness.h"

namespace nuvi {
namespace {

constexpr int kRate = 44100;

/// Stereo clinks of a bright tone, `count` of them, each `apart` seconds after the last, as coins landing.
bake::Signal Clinks(int count, double apart, double amplitude) {
    bake::Signal signal{.channels = 2};
    const auto length = static_cast<size_t>((count * apart + 0.5) * kRate);
    signal.samples.assign(length * 2, 0);
    for (int clink = 0; clink < count; ++clink) {
        const auto start = static_cast<size_t>(clink * apart * kRate);
        for (size_t i = 0; i < kRate / 4 && start + i < length; ++i) {
            const double time = static_cast<double>(i) / kRate;
            const double sample = amplitude * std::exp(-time * 12) * std::sin(2 * std::numbers::pi * 2300 * time);
            signal.samples[(start + i) * 2] += static_cast<float>(sample);
            signal.samples[(start + i) * 2 + 1] += static_cast<float>(sample);
        }
    }
    return signal;
}

bake::Loudness Staged(bake::Signal signal) {
    MixStage stage(2, kRate);
    // In pieces of a frame, as the game hands them over.
    for (size_t at = 0; at < signal.samples.size(); at += 735 * 2)
        stage.Process(std::span(signal.samples).subspan(at, std::min<size_t>(735 * 2, signal.samples.size() - at)));
    return bake::Loudness::Of(signal, kRate);
}

TEST(MixStage, TurnsDownABusyMomentAndHoldsEveryPeakUnderTheCeiling) {
    // Many sounds close together for a few seconds, each as loud as an effect is made.
    const bake::Signal busy = Clinks(60, 0.05, 0.1);
    const bake::Loudness staged = Staged(busy);
    EXPECT_LE(staged.truePeak, MixStage::kPeakCeiling);
    EXPECT_LT(staged.integrated, bake::Loudness::Of(busy, kRate).integrated - 2);

    // One sound as loud as an effect is made passes as it is, lifted a little with the whole.
    bake::Signal one = Clinks(1, 0, 0.32);
    const bake::Loudness before = bake::Loudness::Of(one, kRate);
    const bake::Loudness after = Staged(one);
    EXPECT_NEAR(after.loudest - before.loudest, 1, 0.3);
    EXPECT_LE(after.truePeak, MixStage::kPeakCeiling);
}

}  // namespace
}  // namespace nuvi
