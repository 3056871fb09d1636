#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x right, y up, z away from the camera. Angles are in degrees.
namespace nuvi {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Color kWhite{1, 1, 1, 1};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Unite(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;

    /// Unites with anything.
    static constexpr Rect Nothing() { return {Vec2{INFINITY}, Vec2{-INFINITY}}; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value at `t` of the way from `from` to `to`, never beyond either.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

/// Moves at most `step` along the straight line to `target`, and lands on it exactly.
template <class T>
T MoveTowards(const T& value, const T& target, float step) {
    const float distance = glm::length(target - value);
    return distance <= step || distance == 0 ? target : value + (target - value) * (step / distance);
}

/// A rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The angles of `Euler`, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
/// The rotation whose z axis points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace nuvi
