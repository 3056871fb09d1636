/*
 * Chooses the task set to build and keeps that choice in the save. CreateTask starts the clock on
 * a first run, moves to the next set once a whole day has passed, then stores the index. Generate
 * builds that set under this component's owner.
 */
#include "progress/tasks/main_task_manager.h"

#include "progress/tasks/task_currect.h"
#include "services/saved.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

constexpr TimeStamp kSetBegan{"sysStringTask"};
constexpr auto kStarted = "FirstTime";
constexpr auto kCurrentSet = "CurrectTask";

}  // namespace

void MainTaskManager::Describe(Schema<MainTaskManager>& schema) {
    NUVI_FIELDS(schema, Tasks);
    NUVI_OPERATIONS(schema, CreateTask);
}

void MainTaskManager::CreateTask() {
    if (!Saves().GetBool(kStarted) || !kSetBegan.Read()) {
        kSetBegan.WriteNow();
        Saves().SetBool(kStarted, true);
    }
    const int count = static_cast<int>(Tasks->Prefabss.size());
    int index = StoredIndex(Saves(), kCurrentSet, count, -1);
    if (kSetBegan.WholeDays() >= 1) {
        // Wraps after the last set: with 3 sets, index 2 gives (2 + 1) % 3 = 0.
        index = (index + 1) % count;
        // Progress is saved by a task's place, not by its set, so the old counts would otherwise
        // pass to the new tasks.
        for (int order = 0; order < TaskCurrect::kMostTasks; ++order) Saves().Delete(TaskCurrect::ProgressKey(order));
        kSetBegan.WriteNow();
    }
    index = std::max(index, 0);
    Saves().SetInt(kCurrentSet, index);
    Generate(index);
}

}  // namespace nuvi
