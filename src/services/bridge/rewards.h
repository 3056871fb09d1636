#pragma once

#include <string>

namespace nuvi {

enum class RewardOutcome { Granted, UnknownKey, OwnerGone };

/// Hands a watched video to the component that owns its reward key.
RewardOutcome GrantReward(const std::string& key);
/// The same for the high-value video.
RewardOutcome GrantHighReward(const std::string& key);

}  // namespace nuvi
