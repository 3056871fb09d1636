#pragma once

#include <deque>
#include <span>
#include <vector>

namespace nuvi {

/// The last step of the game's mix, between the sounds summed and the speaker. Where many sounds play at once, as at
/// quick taps, they add up louder than any one: it turns the whole down while it stays over the loudness of a scene,
/// as people hear it, and holds the peaks between samples under the ceiling, looking a few milliseconds ahead so that
/// it never clips.
class MixStage {
public:
    /// How loud the mix of a scene is made, in LUFS, integrated, and the ceiling of its peaks between samples, dBTP.
    static constexpr double kSceneLoudness = -18;
    static constexpr double kPeakCeiling = -1;

    MixStage(int channels, int frequency);

    /// Interleaved frames, in place: what comes out is as many frames, a few milliseconds behind what went in.
    void Process(std::span<float> samples);

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double Filter(double in, std::span<double, 4> state) const;
    };

    double LoudnessGain(std::span<const float> frame);
    float PeakGain();

    int channels_;
    Biquad shelf_, highPass_;
    std::vector<double> weighting_;  ///< Four values for each channel and each filter.
    double meanSquare_ = 0, meanSquareSpeed_;
    double loudnessGain_ = 1, loudnessAttack_, loudnessRelease_;
    double peakRelease_;
    size_t radius_;
    /// The frames waiting to go out.
    std::deque<float> delayed_;
    /// Of the gains that each frame would need alone to keep under the ceiling, the least over a window round each
    /// frame, as an ascending run of candidates...
    std::deque<std::pair<size_t, double>> least_;
    /// ...and those least gains, averaged over half of it.
    std::deque<double> held_;
    double heldSum_ = 0;
    double peakGain_ = 1;
    size_t count_ = 0;
};

}  // namespace nuvi
