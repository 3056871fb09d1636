#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace nuvi::anim {

/// What an animation does to a value of up to four numbers: `value * factor + offset`. A shift, a scaling and a plain
/// value are all of this form, and changes stack and blend without knowing the value, so one clip fits any object.
struct Change {
    Vec4 factor{1};
    Vec4 offset{0};

    static Change SetTo(Vec4 value) { return {Vec4(0), value}; }

    Vec4 Of(Vec4 value) const { return value * factor + offset; }
    Change Then(const Change& next) const { return {factor * next.factor, next.Of(offset)}; }
    Change Toward(const Change& other, float share) const {
        return {glm::mix(factor, other.factor, share), glm::mix(offset, other.offset, share)};
    }
};

struct Key {
    float at = 0;
    Change change;
    Ease ease = Ease::Linear;  ///< How this key is reached from the one before.
};

/// Keys laid along time, or along a parameter in a blend. A blend by two parameters has a row of keys for each of
/// several values of the second.
struct Curve {
    struct Row {
        float at = 0;
        std::vector<Key> keys;
    };
    std::optional<int> along;
    std::optional<int> across;
    std::vector<Row> rows;
};

/// A swing laid over the keys.
struct Wave {
    enum class Shape { Wiggle, Shake, Hop, Spin };
    enum class Envelope { Even, Soft, Fading, Growing };

    /// The share of `extreme` that holds at a time; negative on the far side of the swing.
    float At(float time) const;

    Change extreme;
    Shape shape = Shape::Wiggle;
    Envelope envelope = Envelope::Even;
    float frequency = 1;
    float phase = 0;  ///< In cycles.
    float from = 0;
    float to = 0;
};

/// All that one state does to one channel.
struct Track {
    Change Sample(float time, std::span<const float> parameters, bool stepped) const;

    int channel = 0;
    Vec4 touched{0};  ///< 1 for each of the channel's numbers that the track moves.
    std::vector<Curve> curves;
    std::vector<Wave> waves;
};

}  // namespace nuvi::anim
