#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace nuvi::bench {

using Timer = std::chrono::steady_clock;

enum class Kind { Room, Side, MiniGame, Colouring, Panel };

/// A way to one scene from the living room, in the words of a play script. Each phase is lines joined by '\n'.
struct Visit {
    std::string name;
    Kind kind;
    std::string stage;  ///< `set` lines before the launch.
    std::string setup;  ///< From the living room to just before it; drawn, not counted.
    std::string enter;  ///< The room switch or the opening; its longest frame counts.
    std::string play;   ///< A spell of play, for the game thread, the draw calls and whole frames.
    std::string leave;  ///< Back to the house; for a mini-game, how soon the house stands.
    /// Left alone, it ends by itself, so it is left alone in a launch of its own, where nothing follows.
    bool endsAlone = false;
    /// Lines that take up a pen: after it is left alone, a finger draws with it for as long.
    std::string drawWith;
};

/// Seconds, in the order they came.
class Samples {
public:
    void Add(double seconds) { values_.push_back(seconds); }
    bool Empty() const { return values_.empty(); }
    size_t Count() const { return values_.size(); }
    double Median() const { return Percentile(50); }
    double Percentile(double percent) const;
    double Max() const;
    double Last() const { return values_.back(); }

private:
    std::vector<double> values_;
};

struct SceneFigures {
    std::string name;
    Kind kind;
    Samples game;    ///< Step and draw list.
    Samples whole;   ///< Game and drawing, to the renderer's end.
    Samples layers;  ///< Four full-screen blended layers, drawn after each frame of play.
    Samples ratios;  ///< Each frame's time over that of the layers drawn after it.
    int mostDrawCalls = 0;
    double longestEnter = 0;
    double longestEnterGame = 0;  ///< The game thread's part of that frame.
    /// From the first frame that stood for the new pictures to the end of the first that showed them; empty when
    /// the opening's own frame showed them.
    std::optional<double> heldUntilShown;
    double longestLeave = 0;
    std::optional<double> houseStands;  ///< From the ask for the house to its first frame drawn.
    std::string busiestFrame;           ///< With `TourOptions::describeDrawCalls`, the draw list with the most calls.
    /// Some seconds after the play, in real time with nobody touching it.
    double idleSeconds = 0;
    double idleProcessorSeconds = 0;
    int idleFramesDrawn = 0;
    /// Then as long with a finger drawing, for a scene that is drawn on.
    double drawingSeconds = 0;
    double drawingProcessorSeconds = 0;
    int drawingFramesDrawn = 0;
    std::string error;  ///< Why the visit could not be played.
};

/// The visits that `nuvi-bench` makes: every room, side scene, mini-game and the colouring book's two scenes, and the
/// panels that open over the living room.
std::vector<Visit> AllVisits();

struct TourResult {
    std::vector<SceneFigures> scenes;
    std::optional<double> firstPicture;  ///< From the start of main() to the first frame drawn.
    std::string renderer;
};

struct TourOptions {
    /// Each scene keeps a description of its busiest frame.
    bool describeDrawCalls = false;
    /// Real seconds that each scene is left alone after its play.
    double idleSeconds = 10;
    /// Lines played before every visit's own, such as a save of a child who has played for weeks.
    std::string save;
};

/// Plays each visit in a launch of its own, in a window where there is a display. `sinceStart` is when main() began.
TourResult PlayTour(const std::vector<Visit>& visits, Timer::time_point sinceStart, const TourOptions& options);

struct MemoryResult {
    double residentAfterWarmUp = 0;  ///< Bytes, after the first tenth of the changes.
    double residentAtEnd = 0;
    double peakResident = 0;
    std::string peakScene;  ///< Where the most was resident, at the end of a frame.
    std::vector<double> residentEveryTenth;
    int changes = 0;
    std::string error;
};

struct PartsChecked {
    int framesInParts = 0;
    int checkedOverKept = 0;  ///< Of those checked, the frames drawn in part over a picture kept under a figure.
    int picturesKept = 0;     ///< How often such a picture was drawn.
};
/// Plays a visit with every frame drawn, as on a device, and every third that is drawn in parts drawn whole again;
/// gives how many were drawn in parts. Throws where the two differ.
PartsChecked CheckParts(const Visit& visit, const std::string& save);

/// Changes scenes `changes` times in one launch and watches the resident memory.
MemoryResult PlaySceneChanges(int changes);

/// Bytes that the process has resident now, and the most it ever had.
double ResidentBytes();
double PeakResidentBytes();

}  // namespace nuvi::bench
