#include "platform/ui/refusal.h"

#include "platform/core/per_run.h"
#include "platform/scene/object.h"
#include "platform/scene/run.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"

namespace nuvi {
namespace {

constexpr double kShakeSeconds = 0.45;
/// A tenth of its width to each side, at first.
constexpr float kShakeWidth = 0.1f;

struct Refusals {
    /// When each began to shake, in real seconds.
    std::vector<std::pair<Ref<Object>, double>> shaking;
};
PerRun<Refusals> refusals;

}  // namespace

void ShakeRefused(std::span<const Ref<Object>> also) {
    const double now = Time::RealElapsed();
    std::erase_if(refusals->shaking,
                  [&](const auto& entry) { return !entry.first || now - entry.second > kShakeSeconds; });
    const auto shake = [&](const Ref<Object>& object) {
        if (!object) return;
        std::erase_if(refusals->shaking, [&](const auto& entry) { return entry.first == object; });
        refusals->shaking.emplace_back(object, now);
    };
    // A tap of the last tenth of a second is the one that asked.
    constexpr double kJustNow = 0.1;
    if (const auto& taps = DeliberateTap::Recent(); !taps.empty() && now - taps.back().at <= kJustNow)
        shake(taps.back().object);
    for (const Ref<Object>& object : also) shake(object);
}

float RefusalShift(const Object& object) {
    if (refusals->shaking.empty()) return 0;
    for (const auto& [shaking, since] : refusals->shaking) {
        if (!shaking || &*shaking != &object) continue;
        const double progress = (Time::RealElapsed() - since) / kShakeSeconds;
        return progress < 1 ? kShakeWidth * Eased(Ease::Shake, static_cast<float>(progress)) : 0;
    }
    return 0;
}

}  // namespace nuvi
