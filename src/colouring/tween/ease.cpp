/*
 * Maps this namespace's easing names onto the platform's, and works out the spline and factorial
 * of `TweenUtil`.
 */
#include "colouring/tween/ease.h"

#include "platform/tween/ease.h"

namespace nuvi::SimpleTween {

float TweenEase::Of(Ease ease, float k) {
    // Both lists run alike, but this one begins with Linear and lacks the quadratic in-out.
    static_assert(static_cast<int>(Ease::BounceInOut) == static_cast<int>(nuvi::Ease::InOutBounce));
    if (ease == Ease::Linear) return k;
    // `QuadraticIn` (1) becomes 0, while `CubicIn` stays 3, so the quadratic in-out at 2 is
    // stepped over.
    return Eased(static_cast<nuvi::Ease>(static_cast<int>(ease) - (ease <= Ease::QuadraticOut)), k);
}

float TweenEase::QuadraticInOut(float k) { return Eased(nuvi::Ease::InOutQuad, k); }

float TweenUtil::CatmullRom(float p0, float p1, float p2, float p3, float t) {
    const float a = (p2 - p0) / 2;
    const float b = (p3 - p1) / 2;
    // A cubic with the slopes `a` and `b` at its ends: `t` 0 gives `p1`, 1 gives `p2`.
    return (((2 * p1 - 2 * p2 + a + b) * t + (-3 * p1 + 3 * p2 - 2 * a - b)) * t + a) * t + p1;
}

float TweenUtil::Factorial(int n) {
    uint32_t product = 1;
    // From 34 up the wrapped product reaches 0 and would stay there.
    for (; n > 1 && product != 0; --n) product *= static_cast<uint32_t>(n);
    return static_cast<float>(static_cast<int32_t>(product));
}

}  // namespace nuvi::SimpleTween
