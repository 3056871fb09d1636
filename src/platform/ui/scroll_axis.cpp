/*
 * Works out where scrolled content goes, while the caller keeps the position itself. Grab turns a
 * shown position into an unresisted one, Drag moves that and measures the speed, and Coast spends
 * the speed or springs to a goal or an end.
 */
#include "platform/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace nuvi {
namespace {

// Rates a second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
// In layout pixels.
constexpr float kRestSpeed = 6;
constexpr float kRestDistance = 0.25f;

}  // namespace

void ScrollAxis::Grab(float position, const Limits& limits) {
    Stop();
    // Undoes the resistance of Drag, so that content caught beyond an end does not jump. With an
    // end at 100 and a give of 50, a position of 125 becomes 150, which Drag shows as 125 again.
    pulled_ = std::clamp(position, limits.min, limits.max);
    if (limits.give <= 0) return;
    // Kept short of 1, where the division below would fail.
    const float beyond = std::clamp((position - pulled_) / limits.give, -0.99f, 0.99f);
    pulled_ += limits.give * beyond / (1 - std::abs(beyond));
}

float ScrollAxis::Drag(float distance, float seconds, const Limits& limits) {
    if (seconds > 0) velocity_ += (distance / seconds - velocity_) * (1 - std::exp(-kVelocitySmoothing * seconds));
    pulled_ += distance;
    const float inside = std::clamp(pulled_, limits.min, limits.max);
    // Without give the pull is clamped too, so a finger that turns back moves the content at once.
    if (limits.give <= 0) return pulled_ = inside;
    const float beyond = pulled_ - inside;
    return inside + limits.give * beyond / (limits.give + std::abs(beyond));
}

float ScrollAxis::Coast(float position, float seconds, const Limits& limits) {
    const float rest = std::clamp(goal_.value_or(position), limits.min, limits.max);
    if (goal_ || rest != position) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float offset = position - rest;
        const float push = velocity_ + kSpring * offset;
        const float decay = std::exp(-kSpring * seconds);
        velocity_ = (velocity_ - kSpring * push * seconds) * decay;
        position = rest + (offset + push * seconds) * decay;
        if (std::abs(position - rest) < kRestDistance && std::abs(velocity_) < kRestSpeed) {
            Stop();
            return rest;
        }
    } else {
        const float decay = std::exp(-kFriction * seconds);
        // The exact distance under friction: a speed of 1000 carries 1000 / 2.5 = 400 in all.
        position += velocity_ * (1 - decay) / kFriction;
        velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * decay;
    }
    if (goal_) return position;
    const float held = std::clamp(position, limits.min - limits.give, limits.max + limits.give);
    if (held != position) velocity_ = 0;
    return held;
}

}  // namespace nuvi
