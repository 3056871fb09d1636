/*
 * Checks rotation helpers by undoing or applying them.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace nuvi {

TEST(Math, EulerAnglesUndoEuler) {
    // The last case pitches by 90 degrees, where yaw and roll share an axis and are hardest to
    // tell apart.
    for (const Vec3& angles : {Vec3{0, 0, 30}, Vec3{20, 200, 310}, Vec3{340, 90, 0}, Vec3{90, 40, 0}}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.1f);
    }
}

TEST(Math, LookRotationPointsForward) {
    const Vec3 direction = glm::normalize(Vec3{1, 2, -3});
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
}

}  // namespace nuvi
