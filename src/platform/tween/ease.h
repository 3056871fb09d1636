#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nuvi {

/// The shape of a movement. Every ease runs from exactly 0 to exactly 1, but for Punch and Shake, which end at 0.
enum class Ease : std::uint8_t {
    // clang-format off
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    Linear,
    Step,   ///< Stays at the start, and jumps at the very end.
    Punch,  ///< Darts to the target and springs back to the start.
    Shake,  ///< Swings to both sides of the start, ever less.
};

/// The eased progress for a progress `k`, which is taken to lie in 0..1.
float Eased(Ease ease, float k);

/// The ease that content calls "out-back", "in-out-cubic", "linear" and so on. The common ones have a short name too:
/// "smooth", "in", "out", "back", "elastic" and "bounce".
std::optional<Ease> FindEase(std::string_view name);

}  // namespace nuvi
