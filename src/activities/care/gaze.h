#pragma once

#include "platform/core/math.h"

// Nuvi watches what the child holds.
namespace nuvi::gaze {

/// The layer of her controllers that turns her head and eyes.
inline constexpr int kLayer = 1;
inline const Vec2 kAhead{0.5f, 0.5f};

/// Each axis counts from 0 to 1. Gives where she looks, which is no farther than that.
Vec2 Aim(Vec2 at);
/// Changes the weight of one of her layers by so much a second, within 0 and 1.
void Blend(int layer, float perSecond);

}  // namespace nuvi::gaze
