/*
 * Works out what a state does to a channel at a given time. Track::Sample stacks the curves first,
 * each found by interpolating between neighbouring keys, and then lays the waves over the result.
 * Nothing is kept between calls, so any time can be sampled in any order.
 */
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuvi::anim {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

/// The two neighbours of a place in a sorted list, and how far it lies from the one to the other.
template <class T>
struct Between {
    // Needs a sorted list that is not empty. For entries at 0, 1 and 3, a place of 1.5 gives the
    // share 0.25. Before the first or past the last entry both neighbours are the same one and the
    // share is 0, which also avoids dividing by zero.
    Between(const std::vector<T>& list, float at) {
        const auto next = std::ranges::upper_bound(list, at, {}, &T::at);
        before = next == list.begin() ? &list.front() : &*(next - 1);
        after = next == list.end() ? &list.back() : &*next;
        share = before == after ? 0 : (at - before->at) / (after->at - before->at);
    }
    const T* before;
    const T* after;
    float share;
};

Change SampleKeys(const std::vector<Key>& keys, float at, bool stepped) {
    const Between<Key> key(keys, at);
    // Stepped sampling holds the earlier key until the next is reached.
    return stepped ? key.before->change
                   : key.before->change.Toward(key.after->change, Eased(key.after->ease, key.share));
}

Change SampleCurve(const Curve& curve, float time, std::span<const float> parameters, bool stepped) {
    const float along = curve.along ? parameters[*curve.along] : time;
    if (!curve.across) return SampleKeys(curve.rows.front().keys, along, stepped);
    const Between<Curve::Row> row(curve.rows, parameters[*curve.across]);
    return SampleKeys(row.before->keys, along, stepped)
        .Toward(SampleKeys(row.after->keys, along, stepped), stepped ? 0 : row.share);
}

float Strength(const Wave& wave, float time) {
    constexpr float kRampSeconds = 0.12f;
    const float share = (time - wave.from) / (wave.to - wave.from);
    // Capped at a quarter of the span: a wave of 0.2 seconds ramps for 0.05.
    const float ramp = std::min(kRampSeconds, (wave.to - wave.from) / 4);
    const float ending = std::min(1.0f, (wave.to - time) / ramp);
    switch (wave.envelope) {
        case Wave::Envelope::Even: return 1;
        case Wave::Envelope::Soft: return std::min(ending, (time - wave.from) / ramp);
        case Wave::Envelope::Fading: return 1 - share;
        case Wave::Envelope::Growing: return std::min(ending, share);
    }
    return 1;
}

}  // namespace

float Wave::At(float time) const {
    // Clamped rather than cut off, so a finished spin keeps the turns it has made.
    if (shape == Shape::Spin) return (std::clamp(time, from, to) - from) * frequency;
    if (time < from || time > to || to <= from) return 0;
    const float angle = 2 * kHalfTurn * ((time - from) * frequency + phase);
    float swing = std::sin(angle);
    // Half the angle gives one hump for each cycle.
    if (shape == Shape::Hop) swing = std::abs(std::sin(angle / 2));
    // The two weights add up to 1, which keeps the swing within -1 and 1.
    if (shape == Shape::Shake) swing = 0.65f * swing + 0.35f * std::sin(angle * 2.5f);
    return swing * Strength(*this, time);
}

Change Track::Sample(float time, std::span<const float> parameters, bool stepped) const {
    Change change;
    for (const Curve& curve : curves) change = change.Then(SampleCurve(curve, time, parameters, stepped));
    // A negative share goes past no change to the other side: an offset of 10 becomes -10.
    for (const Wave& wave : waves) change = change.Then(Change{}.Toward(wave.extreme, wave.At(time)));
    return change;
}

}  // namespace nuvi::anim
