#include "progress/tasks/mini_game_check_task.h"

#include "platform/core/log.h"
#include "progress/tasks/task_currect.h"

namespace nuvi {

void MiniCollection::Check() const {
    for (size_t i = 0; i < HowMuch.size(); ++i) {
        if (Ads::HowMuchPoints >= HowMuch[i]) TaskCurrect::Report(SendTo.at(i), Ads::HowMuchPoints);
    }
}

void MiniGameCheckTask::Describe(Schema<MiniGameCheckTask>& schema) {
    NUVI_FIELDS(schema, MiniCollections);
    NUVI_OPERATIONS(schema, SetLastGame);
}

void MiniGameCheckTask::OnEnable() {
    After(Seconds(0.3f), [this] {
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
