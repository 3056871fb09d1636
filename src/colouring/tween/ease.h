#pragma once

namespace nuvi::SimpleTween {

enum class Ease {
    // clang-format off
    Linear, QuadraticIn, QuadraticOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
};

/// The formulas are the platform's.
struct TweenEase {
    static bool Exists(Ease ease) { return ease >= Ease::Linear && ease <= Ease::BounceInOut; }
    static float Of(Ease ease, float k);
    /// The one that `Ease` cannot select.
    static float QuadraticInOut(float k);
};

struct TweenUtil {
    static float Linear(float p0, float p1, float t) { return p0 + (p1 - p0) * t; }
    /// From `p1` to `p2`.
    static float CatmullRom(float p0, float p1, float p2, float p3, float t);
    /// Exact up to 12; beyond that the 32-bit product wraps.
    static float Factorial(int n);
    static float Bernstein(int n, int i) { return Factorial(n) / Factorial(i) / Factorial(n - i); }
};

}  // namespace nuvi::SimpleTween
