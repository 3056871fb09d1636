/*
 * The command line of the benchmarks: it reads the options, picks the visits, has them played and
 * prints their figures against fixed limits. One of four paths is taken: the small benchmarks, the
 * memory run alone, the check of frames drawn in parts, or the tour. The tour starts this same
 * program again for its memory figures and reads the child's output, so the printed text and the
 * exit code of the memory run are an interface between the two processes. Missed limits are
 * counted and printed, while the exit code tells whether everything could be played.
 */
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "app/setup.h"
#include "platform/core/log.h"
#include "tour.h"

namespace nuvi::bench {
namespace {

namespace fs = std::filesystem;

/// What each figure may be at most.
constexpr double kGameMedian = 0.001;
constexpr double kGame99 = 0.004;
constexpr int kDrawCalls = 50;
// A ratio without a unit: a frame may take twice as long as the four layers drawn right after it.
constexpr double kLayersTimes = 2;
// In seconds, as the other time limits are; Ms() converts for printing only.
constexpr double kFirstPicture = 0.5;
constexpr double kHouseStands = 0.25;
constexpr double kSwitchFrame = 0.05;
// In bytes and decimal like kMB, so this limit would print as 300.0 MB.
constexpr double kResident = 300e6;
constexpr double kBaked = 80e6;
constexpr double kMB = 1e6;

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Room: return "room";
        case Kind::Side: return "side";
        case Kind::MiniGame: return "mini-game";
        case Kind::Colouring: return "colouring";
        case Kind::Panel: return "panel";
    }
    return "";
}

// Takes seconds: 0.00123 gives "1.23".
std::string Ms(double seconds) { return fmt::format("{:.2f}", seconds * 1000); }
// MeasureMemoryApart searches the child's lines for this word, so a change of the wording has to
// be made in both places.
std::string Mark(bool missed) { return missed ? " MISSED" : ""; }

// Adds up the regular files at every depth. A folder that cannot be opened gives an empty walk and
// so 0.
double FolderBytes(const fs::path& folder) {
    double bytes = 0;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) bytes += static_cast<double>(entry.file_size(ignored));
    }
    return bytes;
}

/// Prints a line a scene, and counts what missed its figure.
int PrintScenes(const TourResult& tour) {
    // Counts scenes, not figures: a scene over three of its limits adds one.
    int missed = 0;
    fmt::print("{:<16} {:<9} {:>9} {:>9} {:>6} {:>9} {:>9} {:>6} {:>17} {:>7} {:>9} {:>7} {:>8} {:>9}\n", "scene",
               "kind", "game med", "game 99%", "calls", "frame med", "4 layers", "ratio", "switch", "shown", "house",
               "idle %", "idle fps", "drawing %");
    for (const SceneFigures& scene : tour.scenes) {
        // A scene that stopped early counts as missed, and its figures, gathered up to the error,
        // are not judged.
        if (!scene.error.empty()) {
            fmt::print("{:<16} {:<9} not played: {}\n", scene.name, KindName(scene.kind), scene.error);
            ++missed;
            continue;
        }
        // The median of each frame against the layers drawn just after it, which met the same load of the machine.
        const double ratio = scene.ratios.Median();
        // The switch is timed for these kinds only; the others show "-" and cannot miss that
        // limit.
        const bool timesSwitch = scene.kind == Kind::Room || scene.kind == Kind::Side || scene.kind == Kind::Colouring;
        std::vector<std::string> misses;
        if (scene.game.Median() > kGameMedian) misses.push_back("game median");
        if (scene.game.Percentile(99) > kGame99) misses.push_back("game 99%");
        if (scene.mostDrawCalls > kDrawCalls) misses.push_back("draw calls");
        if (ratio > kLayersTimes) misses.push_back("frame");
        if (timesSwitch && scene.longestEnter > kSwitchFrame) misses.push_back("switch");
        if (scene.houseStands && *scene.houseStands > kHouseStands) misses.push_back("house");
        missed += !misses.empty();
        // Turns an amount into a rate over the idle time. The dash also keeps a scene that was
        // never left alone from dividing by zero. Half a second of processor time in 10 s arrives
        // as 50 and prints as 5.0 %.
        const auto idle = [&](double amount) {
            return scene.idleSeconds > 0 ? fmt::format("{:.1f}", amount / scene.idleSeconds) : std::string("-");
        };
        // Where no frame of the opening was held back for its pictures, the shown column falls
        // back to the longest frame of the opening.
        fmt::print("{:<16} {:<9} {:>9} {:>9} {:>6} {:>9} {:>9} {:>6.2f} {:>17} {:>7} {:>9} {:>7} {:>8} {:>9}{}\n",
                   scene.name, KindName(scene.kind), Ms(scene.game.Median()), Ms(scene.game.Percentile(99)),
                   scene.mostDrawCalls, Ms(scene.whole.Median()), Ms(scene.layers.Median()), ratio,
                   timesSwitch ? fmt::format("{} ({})", Ms(scene.longestEnter), Ms(scene.longestEnterGame)) : "-",
                   timesSwitch ? Ms(scene.heldUntilShown.value_or(scene.longestEnter)) : "-",
                   scene.houseStands ? Ms(*scene.houseStands) : "-", idle(scene.idleProcessorSeconds * 100),
                   idle(scene.idleFramesDrawn),
                   scene.drawingSeconds > 0
                       ? fmt::format("{:.1f}", scene.drawingProcessorSeconds * 100 / scene.drawingSeconds)
                       : std::string("-"),
                   misses.empty() ? "" : fmt::format("  MISSED: {}", fmt::join(misses, ", ")));
    }
    return missed;
}

/// Prints the memory figures of one launch, and gives how many missed.
int PrintMemory(const MemoryResult& memory) {
    int missed = 0;
    // Prints one figure and adds its miss to the count; a figure without a limit passes false. The
    // format is chosen while running, which is why it needs fmt::runtime, and the signed one shows
    // growth as "+3.2 MB" and shrinking with a minus.
    const auto line = [&](std::string_view what, double bytes, bool miss, bool signed_ = false) {
        fmt::print("{:<44} {}{}\n", what, fmt::format(fmt::runtime(signed_ ? "{:+.1f} MB" : "{:.1f} MB"), bytes / kMB),
                   Mark(miss));
        missed += miss;
    };
    if (!memory.error.empty()) fmt::print("scene changes stopped: {}\n", memory.error);
    // The same sum sets the warm-up in PlaySceneChanges, so the two must stay equal for the label
    // to be true: 20 for 200 changes, and never under 2.
    line(fmt::format("resident after {} of {} scene changes", std::max(memory.changes / 10, 2), memory.changes),
         memory.residentAfterWarmUp, false);
    line(fmt::format("resident after {} scene changes", memory.changes), memory.residentAtEnd,
         memory.residentAtEnd > kResident);
    line("growth over those changes", memory.residentAtEnd - memory.residentAfterWarmUp, false, true);
    line("most resident in that launch", memory.peakResident, memory.peakResident > kResident);
    // Indented under the peak because it comes from readings at the ends of frames, whereas the
    // peak is the system's own mark for the process.
    if (!memory.peakScene.empty())
        fmt::print("{:<44} {}\n", "  the most seen at the end of a frame in", memory.peakScene);
    std::vector<std::string> steps;
    for (const double bytes : memory.residentEveryTenth) steps.push_back(fmt::format("{:.0f}", bytes / kMB));
    fmt::print("{:<44} {} MB\n", "resident after each tenth of the changes", fmt::join(steps, " "));
    return missed;
}

/// The memory figures come from a process of their own, so that the launches before them do not count.
int MeasureMemoryApart(int changes) {
    // The link leads to the running executable, so the child is the same build however this one
    // was started. The quotes keep a path with spaces in one piece for the shell.
    const std::string command =
        fmt::format("'{}' --memory-only {}", fs::read_symlink("/proc/self/exe").string(), changes);
    FILE* child = popen(command.c_str(), "r");
    if (!child) throw std::runtime_error("cannot start a process for the memory figures");
    int missed = 0;
    // Passes the child's output on as it arrives and counts the marked lines, since the exit code
    // does not carry the number of misses.
    for (std::array<char, 512> line{}; fgets(line.data(), line.size(), child);) {
        fmt::print("{}", line.data());
        missed += std::string_view(line.data()).find("MISSED") != std::string_view::npos;
    }
    // The child exits with 1 when its scene changes stopped on an error. Its lines have been
    // printed by then, so the reason is seen before this throws.
    if (pclose(child) != 0) throw std::runtime_error("the scene changes could not be played");
    return missed;
}

// The narrowing to one of each kind comes first, so with both options a named scene is found only
// if it is the first of its kind. A name that matches nothing leaves an empty list.
std::vector<Visit> ChosenVisits(bool quick, const std::string& only) {
    std::vector<Visit> visits = AllVisits();
    if (quick) {
        // One of each kind.
        std::vector<Visit> few;
        for (const Visit& visit : visits) {
            // The first visit of a kind wins, and the order of the visits is kept.
            if (std::ranges::none_of(few, [&](const Visit& kept) { return kept.kind == visit.kind; }))
                few.push_back(visit);
        }
        visits = few;
    }
    if (!only.empty()) std::erase_if(visits, [&](const Visit& visit) { return visit.name != only; });
    return visits;
}

/// Gives how many visits failed.
int CheckAllParts(const std::vector<Visit>& visits, const std::string& save) {
    // Errors are caught for each visit, so one that fails does not keep the rest from being
    // checked.
    int failed = 0;
    for (const Visit& visit : visits) {
        try {
            const PartsChecked checked = CheckParts(visit, save);
            fmt::print(
                "{}: {} frames drawn in parts, every third checked against it drawn whole, {} of those over "
                "the picture kept under a figure, which was drawn {} times\n",
                visit.name, checked.framesInParts, checked.checkedOverKept, checked.picturesKept);
        } catch (const std::exception& error) {
            fmt::print("{}: {}\n", visit.name, error.what());
            ++failed;
        }
    }
    return failed;
}

// Plays the visits first and prints afterwards; progress meanwhile goes to stderr, which leaves
// the table on stdout whole.
int Tour(const std::vector<Visit>& visits, int changes, const TourOptions& options, Timer::time_point start) {
    const TourResult tour = PlayTour(visits, start, options);
    // Weighs only the last of the content folders in the setup.
    const double baked = FolderBytes(BaseSetup().contentFolders.back());

    fmt::print("Times in ms; a frame is drawn at 540 x 960 by {}.\n", tour.renderer);
    fmt::print(
        fmt::runtime(
            "game: step and draw list, in the game thread's processor time; frame: that, drawing it and showing it, to "
            "the "
            "end of its swap, in real time; switch: the longest frame of the opening (its game part); shown: from the "
            "opening's first frame to the end of the first that shows its pictures; idle: {:.0f} s of the scene in "
            "real "
            "time after its play, with nobody touching it: the processor time of all the game's threads, in % of a "
            "core, "
            "and the frames drawn a second.\n\n"),
        options.idleSeconds);
    int missed = PrintScenes(tour);
    fmt::print("\n");
    for (const SceneFigures& scene : tour.scenes) {
        // Empty unless the draw lists were asked for, so a plain run prints nothing here.
        if (!scene.busiestFrame.empty()) fmt::print("The busiest frame of {}:\n{}\n", scene.name, scene.busiestFrame);
    }
    // Stays unset when no frame was measured in the first visit, for instance because it failed
    // before its launch; then it is neither printed nor judged.
    if (tour.firstPicture) {
        const bool late = *tour.firstPicture > kFirstPicture;
        fmt::print("{:<44} {} ms{}\n", "first picture after main() began", Ms(*tour.firstPicture), Mark(late));
        missed += late;
    }
    fmt::print("{:<44} {:.1f} MB{}\n", "baked content", baked / kMB, Mark(baked > kBaked));
    missed += baked > kBaked;
    // Runs last and in a child process; with 0 changes no child is started.
    if (changes > 0) missed += MeasureMemoryApart(changes);
    fmt::print("\n{} missed\n", missed);
    // Figures over their limit do not fail the run. Only a scene that could not be played does,
    // and an empty tour counts as played.
    const bool allPlayed = std::ranges::all_of(tour.scenes, [](const SceneFigures& s) { return s.error.empty(); });
    return allPlayed ? 0 : 1;
}

}  // namespace
}  // namespace nuvi::bench

int main(int argc, char** argv) {
    // Taken before the options are read, so that the time to the first picture includes all the
    // work of main().
    const auto start = nuvi::bench::Timer::now();
    // Looked for only as the first argument and before CLI11 sees the line, since that parser does
    // not know Google Benchmark's options.
    if (argc > 1 && std::string_view(argv[1]) == "--micro") {
        // The small benchmarks of single systems, with Google Benchmark's own options after this one.
        argv[1] = argv[0];
        // The program name now stands where --micro was, and the array is passed on from there: of
        // three arguments, two remain, the name and one option.
        int rest = argc - 1;
        benchmark::Initialize(&rest, argv + 1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    bool quick = false;
    int changes = 200;
    int memoryOnly = 0;
    std::string only;
    bool checkParts = false;
    nuvi::bench::TourOptions options;
    std::string saveFile;
    std::vector<int> share;
    CLI::App app{
        "Plays every scene of Nuvi's House and prints what its frames cost. --micro runs the small "
        "benchmarks of single systems instead."};
    app.add_flag("--quick", quick, "One scene of each kind and few scene changes: a smoke test");
    app.add_option("--changes", changes, "Scene changes for the memory figures; 0 leaves them out")
        ->capture_default_str();
    app.add_option("--only", only, "Visit only this scene");
    app.add_flag("--draw-calls", options.describeDrawCalls, "Print each scene's busiest draw list, batch by batch");
    app.add_option("--idle", options.idleSeconds, "Real seconds that each scene is left alone after its play")
        ->capture_default_str();
    app.add_option("--save", saveFile, "A play script played before each visit, such as tests/soak/advanced-save.play")
        ->check(CLI::ExistingFile);
    app.add_flag("--check-parts", checkParts,
                 "Draw every frame of each visit, and fail where one drawn in parts differs from it drawn whole");
    app.add_option("--share", share, "Only every Nth visit from the Kth, for `K N`: to play the visits side by side")
        ->expected(2);
    app.add_option("--memory-only", memoryOnly, "Only change scenes this often in one launch, for the memory figures");
    CLI11_PARSE(app, argc, argv);
    // Only ever lowers the number, so a smaller --changes holds and 0 still leaves the memory
    // figures out.
    if (quick) changes = std::min(changes, 20);
    try {
        // The path the child process takes. Its exit code tells the parent whether the changes
        // were played to the end, not whether a limit was missed.
        if (memoryOnly > 0) {
            const nuvi::bench::MemoryResult memory = nuvi::bench::PlaySceneChanges(memoryOnly);
            nuvi::bench::PrintMemory(memory);
            return memory.error.empty() ? 0 : 1;
        }
        // Read once as text; each visit then plays it line by line before its own stage.
        if (!saveFile.empty()) options.save = (std::ostringstream() << std::ifstream(saveFile).rdbuf()).str();
        std::vector<nuvi::bench::Visit> visits = nuvi::bench::ChosenVisits(quick, only);
        // K counts from 0: `1 3` picks visits 1, 4 and 7, so the shares 0, 1 and 2 of 3 cover each
        // visit once. An N of 0 would never move the loop on, so it is ignored and all visits are
        // played.
        if (share.size() == 2 && share[1] > 0) {
            std::vector<nuvi::bench::Visit> chosen;
            for (size_t i = share[0]; i < visits.size(); i += share[1]) chosen.push_back(visits[i]);
            visits = chosen;
        }
        if (checkParts) return nuvi::bench::CheckAllParts(visits, options.save) == 0 ? 0 : 1;
        return nuvi::bench::Tour(visits, changes, options, start);
    } catch (const std::exception& error) {
        // Goes to stderr, apart from the figures already printed.
        fmt::print(stderr, "nuvi-bench: {}\n", error.what());
        return 1;
    }
}
