/*
 * Turns the best score of a mini-game visit into task progress. KeepResult saves the best while
 * the game is played; OnEnable merges it with the score held in Ads, lets the game's
 * MiniCollection report to TaskCurrect, then clears both. Ads::CurrectMiniGame picks the
 * collection, and a negative value means that no visit waits.
 */
#include "progress/tasks/mini_game_check_task.h"

#include "platform/core/log.h"
#include "progress/tasks/task_currect.h"
#include "services/saved.h"

namespace nuvi {
namespace {

/// The game of a visit whose best is kept, and that best.
constexpr auto kKeptGame = "MiniGameKept";
constexpr auto kKeptScore = "MiniGameKeptScore";

}  // namespace

void MiniCollection::Check() const {
    for (size_t i = 0; i < HowMuch.size(); ++i) {
        // Each threshold is tested by itself and gets the whole score: with thresholds 10 and 50,
        // a score of 30 reports 30 to the first kind only.
        if (Ads::HowMuchPoints >= HowMuch[i]) TaskCurrect::Report(SendTo.at(i), Ads::HowMuchPoints);
    }
}

void MiniGameCheckTask::Describe(Schema<MiniGameCheckTask>& schema) {
    NUVI_FIELDS(schema, MiniCollections);
    NUVI_OPERATIONS(schema, SetLastGame);
}

void MiniGameCheckTask::KeepResult(int score) {
    if (Ads::CurrectMiniGame < 0 || score <= 0) return;
    // Only a better score replaces one of the same game; another game's result replaces it even
    // when lower.
    if (Saves().GetInt(kKeptGame, -1) == Ads::CurrectMiniGame && Saves().GetInt(kKeptScore) >= score) return;
    Saves().SetInt(kKeptGame, Ads::CurrectMiniGame);
    Saves().SetInt(kKeptScore, score);
}

void MiniGameCheckTask::OnEnable() {
    After(Seconds(0.3f), [this] {
        // A visit that a kill cut short left its best here; the run forgot it.
        if (Saves().Has(kKeptGame)) {
            const int kept = StoredIndex(Saves(), kKeptGame, MiniCollections.size(), -1);
            if (Ads::CurrectMiniGame < 0) Ads::CurrectMiniGame = kept;
            // A saved best of another game is dropped. For the same game the higher one counts: 40
            // saved and 55 in this run give 55.
            if (kept == Ads::CurrectMiniGame)
                Ads::HowMuchPoints = std::max(*Ads::HowMuchPoints, Saves().GetInt(kKeptScore));
            Saves().Delete(kKeptGame);
            Saves().Delete(kKeptScore);
        }
        const int game = Ads::CurrectMiniGame;
        if (game < 0) return;
        MiniCollections.at(game).Check();
        log::Debug("Last mini-game: {}", game);
        log::Debug("Its best score: {}", int{Ads::HowMuchPoints});
        Ads::CurrectMiniGame = -1;
        Ads::HowMuchPoints = 0;
    });
}

}  // namespace nuvi
