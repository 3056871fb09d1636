/*
 * Connects the progress features to the rest of the program. It fills the hooks of ProgressLink,
 * through which the house can reach tasks and the prize wheel, then registers the video rewards
 * and the component types.
 */
#include "house/progress_link.h"
#include "progress/level/level_up_chest_manager.h"
#include "progress/level/map_level_manager.h"
#include "progress/promo/promo_manager.h"
#include "progress/roulette/drag_ball.h"
#include "progress/stickers/stick_drag.h"
#include "progress/stickers/sticker_main_manager.h"
#include "progress/tasks/main_task_manager.h"
#include "progress/tasks/mini_game_check_task.h"
#include "progress/tasks/task_currect.h"
#include "progress/wheels/spinner_control.h"

namespace nuvi {

void RegisterProgressTypes(TypeRegistry& types) {
    ProgressLink& link = ProgressLink::Get();
    // The instance is read at each call, not at registration, so the answer follows the set that
    // is live then.
    link.HasTaskSet = [] { return static_cast<bool>(TaskCurrect::instance); };
    link.ReportTask = &TaskCurrect::Report;
    link.ShowTaskRewards = [] {
        // Does nothing while there is no task set.
        if (TaskCurrect::instance) TaskCurrect::instance->ShowRewards();
    };
    link.KeepMiniGameResult = &MiniGameCheckTask::KeepResult;
    // This hook and OpenSpinner use the wheel directly, so they may be called only while a
    // SpinnerControl exists.
    link.CollectFood = [](int food) { SpinnerControl::instance->CollectFood(food); };
    link.OpenSpinner = [](bool open) { SpinnerControl::instance->SpinnerED(open); };
    PromoManager::RegisterVideoRewards();
    types.Add<LevelUpChestManager, MapLevelManager>();
    types.Add<SpinnerControl, SpinnerControl1>();
    types.Add<MainTaskManager, TaskCurrect, MiniGameCheckTask>();
    types.Add<PromoManager, PromoButton, DragBall, Roulette>();
    types.Add<StickerMainManager, StickPage, StickTrigger, StickDrag>();
}

}  // namespace nuvi
