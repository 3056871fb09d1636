/*
 * Converts between quaternions, angles in degrees and directions, with a fixed answer for inputs
 * that leave the rotation open.
 */
#include "platform/core/math.h"

namespace nuvi {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Quat roll = glm::angleAxis(angles.z, kForward);
    if (angles.x == 0 && angles.y == 0) return roll;
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * roll;
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The matrix is indexed by column first, and `m[2][1]` is minus the sine of x. Rounding can
    // take it just past 1, where `asin` would give NaN, hence the clamp.
    Vec3 angles{std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0};
    if (std::abs(m[2][1]) < 0.99999f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        angles.y = std::atan2(-m[0][2], m[0][0]);  // Looking straight up or down: y and z are one turn.
    }
    angles = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // Noise just below 0 becomes 0 instead of nearly 360, while -90 becomes 270.
        if (angles[axis] < 0) angles[axis] = angles[axis] > -1e-4f ? 0 : angles[axis] + 360;
    }
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat{1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::length(side) < 1e-6f ? kRight : glm::normalize(side);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

}  // namespace nuvi
