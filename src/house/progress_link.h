#pragma once

#include <string>

namespace nuvi {

/// What the house, the rooms' activities and the mini-games ask of the progress above them: the day's tasks and the
/// wheels. The progress sets each when its code is registered; until then each does nothing, as with no task set
/// and no wheel loaded.
struct ProgressLink {
    /// Whether the day's task set is there to hear reports.
    bool (*HasTaskSet)() = [] { return false; };
    /// Counts what the child did for the day's tasks of that kind.
    void (*ReportTask)(const std::string& what, int add) = [](const std::string&, int) {};
    /// Shows on the task list what each task gives now.
    void (*ShowTaskRewards)() = [] {};
    /// Keeps a mini-game's score that the child was shown as won, for the tasks of the visit.
    void (*KeepMiniGameResult)(int score) = [](int) {};
    /// Gives a food as the wheel gives it, and opens or closes the cooking's wheel.
    void (*CollectFood)(int food) = [](int) {};
    void (*OpenSpinner)(bool open) = [](bool) {};

    /// The one link, which the progress fills in.
    static ProgressLink& Get() {
        static ProgressLink link;
        return link;
    }
};

}  // namespace nuvi
