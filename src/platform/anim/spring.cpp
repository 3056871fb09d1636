/*
 * Swings a bone as a damped oscillator whose angle is kicked by the movement of its tip. `OnFrame`
 * takes the last swing off; `OnLateFrame` measures the tip, steps the oscillator and puts the new
 * swing on, so the swing does not feed its own measurement. `straightAndBent_` carries both
 * rotations from one to the other.
 */
#include "platform/anim/spring.h"

#include "platform/scene/run.h"

namespace nuvi {
namespace {

constexpr float kLongestStep = 1 / 120.0f;
constexpr float kLongestFrame = 0.1f;
/// A tip that moves further than this many bone lengths in a frame was placed, not moved.
constexpr float kJump = 2;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How far the object's x axis is turned in the world, in degrees.
float TurnOf(const Mat4& world) { return glm::degrees(std::atan2(world[0].y, world[0].x)); }

}  // namespace

void Spring::OnLateFrame() {
    Object& bone = Owner();
    const Vec2 worldTip = bone.ToWorld({tip, 0});
    const Vec2 along = worldTip - Vec2(bone.Position());
    const Vec2 moved = worldTip - lastTip_.value_or(worldTip);
    lastTip_ = worldTip;
    const Mat4 parent = bone.Parent() ? bone.Parent()->WorldMatrix() : Mat4(1);
    const float handedness = Cross(parent[0], parent[1]) < 0 ? -1 : 1;
    // With the tip at (0, 1) from the joint, moved by (0.1, 0), and a lag of 0.6, the angle grows
    // by about 3.4 degrees. A bone of no length fails the test, which spares the division by zero.
    if (glm::length(moved) < kJump * glm::length(along)) {
        angle_ -= handedness * lag * glm::degrees(Cross(along, moved) / glm::dot(along, along));
    }
    const float pace = 2 * kPi * frequency;
    for (float left = std::min(Time::Delta(), kLongestFrame); left > 0; left -= kLongestStep) {
        const float step = std::min(left, kLongestStep);
        velocity_ -= (pace * pace * angle_ + 2 * damping * pace * velocity_) * step;
        angle_ += velocity_ * step;
    }
    angle_ = std::clamp(angle_, -limit, limit);

    float heldBack = 0;
    if (upright != 0) {
        // A turn of 170 against a `restTurn` of -170 counts as -20, not 340.
        heldBack = -handedness * upright * std::remainder(TurnOf(parent) - restTurn, 360.0f);
    }
    straightAndBent_ = {bone.LocalEuler(), bone.LocalEuler() + kForward * (angle_ + heldBack)};
    bone.SetLocalEuler(straightAndBent_->second);
}

void Spring::OnDisable() {
    Straighten();
    lastTip_.reset();
    angle_ = velocity_ = 0;
}

void Spring::Straighten() {
    // A rotation that something else has set since then is kept.
    if (straightAndBent_ && Owner().LocalEuler() == straightAndBent_->second)
        Owner().SetLocalEuler(straightAndBent_->first);
    straightAndBent_.reset();
}

}  // namespace nuvi
