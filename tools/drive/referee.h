#pragma once

#include "session.h"

namespace nuvi::drive {

/// Watches random play for what a child's parent would call a fault, and throws at the first:
/// - coins, diamonds and videos are spent only by a deliberate tap on a paying button, and each spend is written
///   down with its tap;
/// - a round of a mini-game, or what is shown while a scene is left, does not stand for `kStallSeconds` with
///   nothing of its own moving and no touch answered; what waits for the child (the house, a panel, a menu, a page)
///   may stand;
/// - every round ends, or is left, and the back key pauses it;
/// - the coin and diamond counters show the stores at the end of every frame.
class Referee : public Watcher {
public:
    static constexpr float kStallSeconds = 20;

    /// What it saw, for the note of a long run.
    struct Figures {
        int spends = 0;
        int rounds = 0;
        double longestStand = 0;
    };

    explicit Referee(Session& session) : session_(session) {}

    void Launched() override;
    void Framed() override;
    void BackPressed() override;
    const Figures& Seen() const { return figures_; }

private:
    struct Purse {
        int coins = 0;
        int diamonds = 0;
        size_t videos = 0;
        bool operator==(const Purse&) const = default;
    };

    static Purse Read(const Session& session);
    void CheckSpends();
    void CheckStands();
    void CheckRounds();
    void CheckCounters() const;

    Session& session_;
    Figures figures_;
    std::optional<Purse> purse_;
    // Standing: a fingerprint of what moves by itself, and since when it is the same, in real seconds of play.
    size_t print_ = 0;
    double standing_ = 0;
    double lastLook_ = 0;
    // The round under way.
    bool inRound_ = false;
    double roundPlayed_ = 0;
    std::optional<double> pauseAsked_;
};

}  // namespace nuvi::drive
