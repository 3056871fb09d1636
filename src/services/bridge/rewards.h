#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"

namespace nuvi {

enum class RewardOutcome { Granted, UnknownKey, OwnerGone };
/// The plain videos, and the high-value one, which has keys of its own.
enum class VideoKind { Plain, High };

/// Hands a watched video to the component that owns its reward key.
RewardOutcome GrantReward(const std::string& key);
/// The same for the high-value video.
RewardOutcome GrantHighReward(const std::string& key);

/// What each feature grants for a watched video. A feature registers the call that pays each of its keys when it
/// starts and withdraws them when it goes; a known key that nobody holds then reports its owner gone.
namespace video_rewards {

/// The call pays and tells whether its owner was there to pay. `owner` is who may withdraw it; a later
/// registration of the same key takes its place.
void Register(std::string_view key, const void* owner, std::function<bool()> pay, VideoKind kind = VideoKind::Plain);
/// Withdraws every key that `owner` registered and still holds.
void Withdraw(const void* owner);

/// Runs `reward` on a live `owner`, starting it as a sequence where it is one; false when the owner is gone.
template <class Owner, class Reward, class... Args>
bool Grant(Ref<Owner> owner, Reward reward, Args... arguments) {
    if (!owner) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<Reward, Owner&, Args...>, Sequence>) {
        owner->Start(std::invoke(reward, *owner, arguments...));
    } else {
        std::invoke(reward, *owner, arguments...);
    }
    return true;
}

}  // namespace video_rewards
}  // namespace nuvi
