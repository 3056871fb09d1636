/*
 * Turns a progress into an eased one, and a name into an ease. The number of a family ease is
 * split by arithmetic, the quotient by three being the family and the remainder the form, so the
 * order of `Ease`, of both enums here and of the name tables must agree.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace nuvi {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

/// `Ease` begins with these families, in this order, each in the three forms.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr std::string_view kFamilyNames[] = {"quad", "cubic", "quart",   "quint", "sine",
                                             "expo", "circ",  "elastic", "back",  "bounce"};
constexpr std::string_view kFormPrefixes[] = {"in-", "out-", "in-out-"};
constexpr int kForms = std::size(kFormPrefixes);

constexpr std::pair<std::string_view, Ease> kShortNames[] = {
    {"linear", Ease::Linear},    {"step", Ease::Step},    {"punch", Ease::Punch},  {"smooth", Ease::InOutSine},
    {"in", Ease::InCubic},       {"out", Ease::OutCubic}, {"back", Ease::OutBack}, {"elastic", Ease::OutElastic},
    {"bounce", Ease::OutBounce}, {"shake", Ease::Shake}};

// Four pieces of one parabola, shifted so that neighbours meet at 1: at k = 1 / 2.75 the first
// gives 1, and the second 0.25 + 0.75.
float BounceOut(float k) {
    const auto arc = [k](float middle, float top) {
        const float from = k - middle / 2.75f;
        return 7.5625f * from * from + top;
    };
    if (k < 1 / 2.75f) return arc(0, 0);
    if (k < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (k < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A family's ease-in; the other two forms are reflections of it.
float In(Family family, float k, float overshoot) {
    switch (family) {
        case Family::Quad: return k * k;
        case Family::Cubic: return k * k * k;
        case Family::Quart: return k * k * k * k;
        case Family::Quint: return k * k * k * k * k;
        case Family::Sine: return 1 - std::cos(k * kHalfTurn / 2);
        case Family::Expo: return std::exp2(10 * (k - 1));
        case Family::Circ: return 1 - std::sqrt(1 - k * k);
        case Family::Elastic: return -std::exp2(10 * (k - 1)) * std::sin(5 * kHalfTurn * (k - 1.1f));
        case Family::Back: return k * k * ((overshoot + 1) * k - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - k);
    }
    return k;
}

float Punch(float k) {
    constexpr float kFirstPeak = 0.6944f;
    // The cubed factor damps two full swings, and the division brings the first peak to about 1,
    // so that a punch just reaches its target.
    return std::sin(4 * kHalfTurn * k) * (1 - k) * (1 - k) * (1 - k) / kFirstPeak;
}

}  // namespace

float Eased(Ease ease, float k) {
    // The ends are returned outright because some curves miss them: Expo would start at 2^-10. It
    // also keeps the square root in Circ from a negative argument.
    if (k <= 0) return 0;
    if (k >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return k;
        case Ease::Step: return 0;
        case Ease::Punch: return Punch(k);
        case Ease::Shake: return std::sin(8 * kHalfTurn * k) * (1 - k);
        default: break;
    }
    // OutCubic is number 4, so 4 / 3 = 1 picks Cubic and 4 % 3 = 1 picks Out.
    const auto family = static_cast<Family>(static_cast<int>(ease) / kForms);
    switch (static_cast<Form>(static_cast<int>(ease) % kForms)) {
        case Form::In: return In(family, k, kOvershoot);
        case Form::Out: return 1 - In(family, 1 - k, kOvershoot);
        case Form::InOut: break;
    }
    // Two half-size copies meet at 0.5. For Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives
    // 0.875.
    return k < 0.5f ? In(family, 2 * k, kInOutOvershoot) / 2 : 1 - In(family, 2 - 2 * k, kInOutOvershoot) / 2;
}

std::optional<Ease> FindEase(std::string_view name) {
    for (const auto& [shortName, ease] : kShortNames) {
        if (name == shortName) return ease;
    }
    // The prefix "in-" also fits "in-out-quad", but the remaining "out-quad" is no family, so the
    // search goes on to the right form.
    for (int ease = 0; ease < static_cast<int>(Ease::Linear); ++ease) {
        const std::string_view prefix = kFormPrefixes[ease % kForms];
        if (name.starts_with(prefix) && name.substr(prefix.size()) == kFamilyNames[ease / kForms]) {
            return static_cast<Ease>(ease);
        }
    }
    return std::nullopt;
}

}  // namespace nuvi
