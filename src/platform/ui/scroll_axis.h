#pragma once

#include <optional>

namespace nuvi {

/// How scrolled content moves along one axis: under the finger, coasting, and springing back from beyond an end.
class ScrollAxis {
public:
    /// The positions at which the content may rest, and how far it can be pulled beyond them.
    struct Limits {
        float min = 0;
        float max = 0;
        float give = 0;
    };

    void Grab(float position, const Limits& limits);
    /// The position after the finger moved by `distance` in `seconds`.
    float Drag(float distance, float seconds, const Limits& limits);
    /// The position after `seconds` with no finger down.
    float Coast(float position, float seconds, const Limits& limits);
    void GlideTo(float position) { goal_ = position; }
    void Stop() { *this = {}; }
    float Velocity() const { return velocity_; }

private:
    float pulled_ = 0;  ///< Where the content would be if the ends did not resist.
    float velocity_ = 0;
    std::optional<float> goal_;
};

}  // namespace nuvi
