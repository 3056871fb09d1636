/*
 * Connects a watched video's key to the call that pays for it. Features register a call under a
 * listed key, GrantReward or GrantHighReward looks it up and runs it when the video ends, and
 * Withdraw removes it by owner. Plain and high-value videos have separate key lists and separate
 * tables, so a key of one kind is unknown to the other.
 */
#include "services/bridge/rewards.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace nuvi {
namespace {

// The keys that the videos are shown with. They come back from the host as they were sent: keep them.
constexpr std::array kPlainKeys{
    "FoodWV",
    "WVSuperMarket",
    "GardenSkip",
    "Cooking",
    "SkipSleep",
    "AssetBuyOnVideo",
    "MakeUp",
    "DrawPaintingUnlock",
    "PetSelectTryIt",
    "MiniGame",
    "DoubleCoins",
    "SleepPotionAd",
    "DailyDouble",
    "PromoFood",
    "PromoPotion",
    "PromoSoap",
    "WWSticker",
    "VideoBuyOneSticker",
    "Gift",
    "SpinnerDouble",
    "WatchVideoToPlayAgainRoullete",
    "WVMultiplyCoins",
    "WVMultiplyCoinsDeepLink",
};
constexpr std::array kHighKeys{"SpecialOutfitBuy"};

struct Payer {
    const void* owner = nullptr;
    std::function<bool()> pay;
};
using Payers = std::map<std::string, Payer, std::less<>>;

Payers& PayersOf(VideoKind kind) {
    // Indexed by VideoKind, so a further kind needs a larger array. Being local, the tables are
    // built on first use, even if that happens while other statics are being set up.
    static std::array<Payers, 2> payers;
    return payers[static_cast<std::size_t>(kind)];
}

bool IsKnown(VideoKind kind, std::string_view key) {
    const auto known = [key](const auto& keys) { return std::ranges::find(keys, key) != keys.end(); };
    return kind == VideoKind::High ? known(kHighKeys) : known(kPlainKeys);
}

RewardOutcome GrantFrom(VideoKind kind, const std::string& key) {
    if (!IsKnown(kind, key)) return RewardOutcome::UnknownKey;
    const Payers& payers = PayersOf(kind);
    const auto payer = payers.find(key);
    if (payer == payers.end()) return RewardOutcome::OwnerGone;
    // The call may withdraw its own key: it runs on a copy.
    const std::function<bool()> pay = payer->second.pay;
    // A call that returns false found its owner missing, so it is reported like a key that nobody
    // holds.
    return pay() ? RewardOutcome::Granted : RewardOutcome::OwnerGone;
}

}  // namespace

RewardOutcome GrantReward(const std::string& key) { return GrantFrom(VideoKind::Plain, key); }
RewardOutcome GrantHighReward(const std::string& key) { return GrantFrom(VideoKind::High, key); }

namespace video_rewards {

void Register(std::string_view key, const void* owner, std::function<bool()> pay, VideoKind kind) {
    // A key missing from the lists could be registered but never granted, so it fails here, at
    // registration.
    if (!IsKnown(kind, key)) throw std::logic_error(fmt::format("no video is shown for the reward '{}'", key));
    // Replaces an earlier payer of the key along with its owner. If A and then B register "Gift",
    // a later Withdraw by A leaves B's call in place.
    PayersOf(kind)[std::string(key)] = {owner, std::move(pay)};
}

void Withdraw(const void* owner) {
    const auto registeredBy = [owner](const auto& entry) { return entry.second.owner == owner; };
    std::erase_if(PayersOf(VideoKind::Plain), registeredBy);
    std::erase_if(PayersOf(VideoKind::High), registeredBy);
}

}  // namespace video_rewards
}  // namespace nuvi
