#pragma once

#include "platform/scene/schema.h"
#include "services/bridge/ads.h"

namespace nuvi {

/// The task reports of one mini-game: each kind hears of a score that reaches its threshold.
struct MiniCollection {
    std::vector<int> HowMuch;
    std::vector<std::string> SendTo;

    static void Describe(Schema<MiniCollection>& schema) { NUVI_FIELDS(schema, HowMuch, SendTo); }
    void Check() const;
};

/// The house's side of a visit to a mini-game: when enabled, it turns the best score into task progress, once.
class MiniGameCheckTask : public Component {
public:
    static void Describe(Schema<MiniGameCheckTask>& schema);

    /// By mini-game index.
    std::vector<MiniCollection> MiniCollections;

    /// Notes which game is about to be played: its hint and its best score go by that index.
    static void SetLastGame(int index) { Ads::CurrectMiniGame = index; }
    /// Keeps a score that the child has been shown as won in the game being played, so that a house that starts after
    /// a kill still counts the visit's best.
    static void KeepResult(int score);

    void OnEnable() override;
};

}  // namespace nuvi
