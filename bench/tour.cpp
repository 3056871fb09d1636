/*
 * Plays visits to scenes through a scripted player and gathers what their frames cost. Each visit
 * has a launch of its own: the stage is set, the game settles, and then the entering, playing and
 * leaving scripts run while a Meter, called for each measured frame, files the cost under the
 * current phase. After each drawn frame of play a fixed set of layers is timed as a yardstick. Two
 * other runs share the script player: one checks frames drawn in parts, the other changes scenes
 * over and over and follows the process's memory.
 */
#include "tour.h"

#include <fstream>
#include <numbers>

#include "draw_calls.h"
#include "platform/assets/assets.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "player.h"
#include "services/scene_names.h"

namespace nuvi::bench {
namespace {

/// What every launch sets before it starts: a child who has played a while and has seen today's bonus.
constexpr auto kStage =
    "set pref IsTutorial 1\nset save IsDaily 1\nset pref NotFirstLaunch 1\nset pref Collect50k 1\n"
    "set pref Coins 300\nset save ValueLiving 80.0\nset save ValueKitchen 80.0\n"
    "set save ValueWc 80.0";
/// Until the house stands and its first hints have passed; not drawn.
constexpr float kSettling = 7;
/// Then the house is drawn, before the visit begins: its pages and those one tap away are read meanwhile, as they are
/// before a child's first tap.
constexpr float kDrawnSettling = 2;
constexpr auto kLayerPicture = "rooms/living/floors/whole/oak";

// Empty text gives no lines, so a phase without a script plays nothing.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

double SecondsSince(Timer::time_point start) { return std::chrono::duration<double>(Timer::now() - start).count(); }

/// Four stretched pictures over the whole screen, each blended over the last: what a frame is judged against.
/// A sample is drawn right after each frame of play, so that the two meet the same load of the machine.
class Layers {
public:
    // Needs a launched game, because it loads a sprite and asks for the size of the viewport. The
    // projection is in pixels, so the corners span the whole screen.
    explicit Layers(Display& display) : display_(display), picture_(Sprite::Load(kLayerPicture)) {
        const Vec2 size = display.ViewportSize();
        // An alpha of 160 out of 255 lets the layers below show through, so all four have to be
        // blended.
        const Rgba seeThrough{255, 255, 255, 160};
        const Rect uv = picture_->uv;
        corners_ = {Vertex{{0, 0, 0}, uv.min, seeThrough, {0, 0}},
                    Vertex{{size.x, 0, 0}, {uv.max.x, uv.min.y}, seeThrough, {1, 0}},
                    Vertex{{size.x, size.y, 0}, uv.max, seeThrough, {1, 1}},
                    Vertex{{0, size.y, 0}, {uv.min.x, uv.max.y}, seeThrough, {0, 1}}};
        view_ = {glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size};
        view_.clear = Color{0, 0, 0, 1};
        Draw();  // The first sends the picture to GL.
    }

    // Building the list stays outside the measured time; drawing it and Finish() are inside.
    double Draw() {
        list_.Clear();
        list_.BeginPass(view_);
        for (int layer = 0; layer < 4; ++layer) list_.AddQuads({.texture = picture_->texture.get()}, corners_);
        const auto start = Timer::now();
        display_.Draw(list_);
        display_.Finish();
        return SecondsSince(start);
    }

private:
    Display& display_;
    std::shared_ptr<Sprite> picture_;
    std::array<Vertex, 4> corners_;
    View view_;
    DrawList list_;
};

/// The phases of a visit, and what each frame of them adds to its figures.
class Meter {
public:
    // PlayVisit sets the phase before it plays the matching script. Frames in Settle add nothing
    // to the figures.
    enum class Phase { Settle, Enter, Play, Leave };

    explicit Meter(SceneFigures& figures) : figures_(figures) {}

    Phase phase = Phase::Settle;
    // Not owned, and null until the game has settled; no ratio is taken before then.
    Layers* layers = nullptr;
    bool describe = false;

    void operator()(const drive::FrameCost& cost) {
        const double whole = cost.gameSeconds + cost.drawSeconds;
        // Both values come from the same frame: the game part is that of the longest frame, not
        // the longest game part seen.
        if (phase == Phase::Enter && whole > figures_.longestEnter) {
            figures_.longestEnter = whole;
            figures_.longestEnterGame = cost.gameSeconds;
        }
        if (phase == Phase::Enter) WatchTheHold(cost, whole);
        if (phase == Phase::Leave) figures_.longestLeave = std::max(figures_.longestLeave, whole);
        if (phase == Phase::Play) {
            // Added before the test for held frames, so there can be more game samples than whole
            // ones.
            figures_.game.Add(cost.gameCpuSeconds);
            // A frame that stands for pictures still being read draws nothing, and says nothing of the drawing.
            if (cost.held) return;
            figures_.whole.Add(whole);
            // Has to stand before the maximum is raised, or no frame would ever exceed it. It must
            // also come before the layers are drawn, as the text is meant to show the game's own
            // list.
            if (describe && cost.drawCalls > figures_.mostDrawCalls)
                figures_.busiestFrame = DescribeDrawCalls(Use<Graphics>().LastDrawList());
            figures_.mostDrawCalls = std::max(figures_.mostDrawCalls, cost.drawCalls);
            if (layers) {
                figures_.layers.Add(layers->Draw());
                // Each frame is divided by the layers timed just after it: 6 ms over 4 ms gives
                // 1.5. The median of these is not the same as the ratio of the two medians.
                figures_.ratios.Add(whole / figures_.layers.Last());
            }
        }
        if (phase == Phase::Leave) WatchTheHouse(cost);
    }

private:
    void WatchTheHold(const drive::FrameCost& cost, double whole) {
        // Only the first hold of an opening is timed; once it has ended, later ones are ignored.
        if (figures_.heldUntilShown) return;
        if (cost.held && !holdFrom_) {
            // This runs after the frame, so the start is moved back by the frame's length: a held
            // frame of 20 ms that ended at 5.020 s starts the watch at 5.000 s.
            holdFrom_ =
                Timer::now() - std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double>(whole));
        } else if (!cost.held && holdFrom_) {
            figures_.heldUntilShown = SecondsSince(*holdFrom_);
        }
    }

    /// Starts the watch at the end of the step in which the house was asked for, stops it once it is drawn.
    void WatchTheHouse(const drive::FrameCost& cost) {
        if (figures_.houseStands) return;
        // Looked at once a frame, so the figure stays empty if no measured frame of the leaving
        // finds the house loading.
        if (!asked_ && Scenes::IsLoading(scene::kMain)) {
            asked_ = Timer::now() -
                     std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double>(cost.drawSeconds));
        } else if (asked_ && Scenes::IsLoaded(scene::kMain) && !Scenes::IsLoading(scene::kMain)) {
            figures_.houseStands = SecondsSince(*asked_);
        }
    }

    SceneFigures& figures_;
    std::optional<Timer::time_point> asked_;
    std::optional<Timer::time_point> holdFrom_;
};

void LeaveAlone(drive::Session& session, double seconds, SceneFigures& figures) {
    const drive::IdleCost idle = session.Idle(seconds);
    figures.idleSeconds = idle.seconds;
    figures.idleProcessorSeconds = idle.processorSeconds;
    figures.idleFramesDrawn = idle.framesDrawn;
}

/// A finger that draws loops across the middle of the screen, as a child colours in, at some 960 pixels a second.
void DrawOn(drive::Session& session, double seconds, SceneFigures& figures) {
    constexpr double kLoopsASecond = 0.8;
    const drive::IdleCost drawing = session.Idle(seconds, [](double since) {
        // The height swings twice for each swing of the width, which draws a figure of eight every
        // 1.25 s, between 0.2 and 0.8 of the width and 0.43 and 0.67 of the height. After 0.3125
        // s, turn is a quarter circle and the finger is at (0.8, 0.55).
        const double turn = 2 * std::numbers::pi * kLoopsASecond * since;
        return Vec2(0.5 + 0.3 * std::sin(turn), 0.55 + 0.12 * std::sin(2 * turn)) * Screen::Size();
    });
    figures.drawingSeconds = drawing.seconds;
    figures.drawingProcessorSeconds = drawing.processorSeconds;
    figures.drawingFramesDrawn = drawing.framesDrawn;
}

void Play(drive::Player& player, const std::string& lines) {
    for (const std::string& line : Lines(lines)) player.Execute(line);
}

// Gives the figures gathered so far even when the visit fails, with the reason in error, so that
// the tour goes on. The two pointers are null for all but the first visit.
SceneFigures PlayVisit(const Visit& visit, std::optional<double>* firstPicture, Timer::time_point sinceStart,
                       std::string* renderer, const TourOptions& options) {
    SceneFigures figures{.name = visit.name, .kind = visit.kind};
    Meter meter(figures);
    meter.describe = options.describeDrawCalls;
    try {
        drive::Player player({.window = true});
        drive::Session& session = player.Device();
        // Refers to the meter rather than copying it, so a phase set later counts from the next
        // frame on.
        const auto measure = [&](const drive::FrameCost& cost) { meter(cost); };
        if (firstPicture) {
            // Set before the launch, so that the very first frame is caught. The plain measuring
            // replaces it once the game has settled.
            session.MeasureFrames([&](const drive::FrameCost& cost) {
                if (!*firstPicture) *firstPicture = SecondsSince(sinceStart);
                meter(cost);
            });
        }
        // All three are played before the launch, the most general first, so that the game starts
        // from the finished state.
        Play(player, kStage);
        Play(player, options.save);
        Play(player, visit.stage);
        session.EnsureLaunched();
        session.Wait(kSettling);
        if (renderer) {
            *renderer = session.Output().RendererName() +
                        (session.Output().Multisamples() ? ", meshes multisampled" : ", meshes in whole pixels");
        }
        // Declared after the player and so destroyed before it, which matters because it keeps a
        // reference to the session's display.
        Layers layers(session.Output());
        meter.layers = &layers;
        // Switched on ahead of the measured lists, because DescribeDrawCalls takes the names of
        // the objects from this trace.
        Use<Graphics>().TraceSources(options.describeDrawCalls);
        session.MeasureFrames(measure);
        session.Wait(kDrawnSettling);
        Play(player, visit.setup);
        meter.phase = Meter::Phase::Enter;
        Play(player, visit.enter);
        meter.phase = Meter::Phase::Play;
        Play(player, visit.play);
        if (options.idleSeconds > 0 && !visit.endsAlone) {
            // Measuring stops here, or the idle frames would count as play and the layers drawn
            // after them would add to the idle processor time.
            session.MeasureFrames(nullptr);
            LeaveAlone(session, options.idleSeconds, figures);
            if (!visit.drawWith.empty()) {
                Play(player, visit.drawWith);
                DrawOn(session, options.idleSeconds, figures);
            }
            session.MeasureFrames(measure);
        }
        meter.phase = Meter::Phase::Leave;
        Play(player, visit.leave);
        session.MeasureFrames(nullptr);
        player.Finish();
        // A visit that ends alone is played again in a launch of its own to be left alone after
        // its play, without measuring its frames; the first launch has already gone on to leave.
        if (options.idleSeconds > 0 && visit.endsAlone) {
            drive::Player alone({.window = true});
            Play(alone, kStage);
            for (const std::string* phase : {&options.save, &visit.stage}) Play(alone, *phase);
            alone.Device().EnsureLaunched();
            // The same 9 seconds as in the measured launch, so the visit begins at the same point
            // of the game.
            alone.Device().Wait(kSettling + kDrawnSettling);
            for (const std::string* phase : {&visit.setup, &visit.enter, &visit.play}) Play(alone, *phase);
            LeaveAlone(alone.Device(), options.idleSeconds, figures);
            alone.Finish();
        }
    } catch (const std::exception& error) {
        figures.error = error.what();
    }
    return figures;
}

// The system gives these fields in kB, hence the 1024. For "VmRSS: 2048 kB", stod skips the
// blanks, stops at the unit, and the result is 2097152. A field that is not found gives 0.
double StatusField(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024;
    }
    return 0;
}

}  // namespace

double Samples::Percentile(double percent) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // The nearest rank, without interpolation: of 200 samples the 99th percentile is the 198th
    // smallest, of 10 it is the largest. The clamp below lets 0 percent give the smallest instead
    // of reaching before the start.
    const size_t rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double Samples::Max() const { return values_.empty() ? 0 : std::ranges::max(values_); }

double ResidentBytes() { return StatusField("VmRSS:"); }
// The highest mark since the process began; it does not fall when memory is given back, so earlier
// launches in the same process would show in it.
double PeakResidentBytes() { return StatusField("VmHWM:"); }

TourResult PlayTour(const std::vector<Visit>& visits, Timer::time_point sinceStart, const TourOptions& options) {
    TourResult result;
    for (const Visit& visit : visits) {
        // Compares addresses, which works because the loop refers to the vector's own elements.
        // Only the first launch can tell the time from main() to a picture.
        const bool first = &visit == &visits.front();
        result.scenes.push_back(PlayVisit(visit, first ? &result.firstPicture : nullptr, sinceStart,
                                          first ? &result.renderer : nullptr, options));
        const SceneFigures& done = result.scenes.back();
        fmt::print(stderr, "{}: {}\n", visit.name, done.error.empty() ? "played" : done.error);
    }
    return result;
}

// Catches nothing itself: a failure leaves as an exception, and CheckAllParts counts it.
PartsChecked CheckParts(const Visit& visit, const std::string& save) {
    drive::Player player({});
    Play(player, kStage);
    Play(player, save);
    Play(player, visit.stage);
    player.Device().EnsureLaunched();
    player.Device().Wait(kSettling);
    // Turned on only after the settling, so the frames of the launch are not compared.
    player.Device().CheckParts(true);
    player.Device().Wait(kDrawnSettling);
    for (const std::string* phase : {&visit.setup, &visit.enter, &visit.play, &visit.leave}) Play(player, *phase);
    player.Finish();
    return {player.Device().FramesInParts(), player.Device().CheckedOverKept(),
            player.Device().Output().PicturesKept()};
}

MemoryResult PlaySceneChanges(int changes) {
    static const std::vector<std::string> kAway{"Zodado Rodi",  "Vezozad Arud", "Vorero Diva",
                                                "ZurazaZozir",  "Rudur Ivivad", "Ruzi di ruz Ude",
                                                "Vidiza Vevud", "RiduVezoro",   scene::kMap};
    MemoryResult result;
    try {
        drive::Player player({});
        drive::Session& session = player.Device();
        Play(player, kStage);
        session.EnsureLaunched();
        session.Wait(kSettling);
        double mostSeen = 0;
        std::string scene;
        // Every frame drawn, as on a device.
        session.MeasureFrames([&](const drive::FrameCost&) {
            // Remembers which scene was current at the highest reading; a later equal one does not
            // replace it.
            if (const double resident = ResidentBytes(); resident > mostSeen) {
                mostSeen = resident;
                result.peakScene = scene;
            }
        });
        const int warmUp = std::max(changes / 10, 2);
        for (int change = 0; change < changes; ++change) {
            // Even changes go away and odd ones come back to the house, so each place is left
            // through it. The nine places are used up after 18 changes and start again.
            scene = change % 2 ? std::string(scene::kMain) : kAway[(change / 2) % kAway.size()];
            player.Execute("load \"" + scene + "\"");
            session.Wait(0.5f);
            if (change + 1 == warmUp) result.residentAfterWarmUp = ResidentBytes();
            // For 200 changes this reads after every 20th, ten times in all; under 20 changes it
            // reads after each one.
            if ((change + 1) % std::max(changes / 10, 1) == 0) result.residentEveryTenth.push_back(ResidentBytes());
            // Raised last, so after an error it tells how many changes were completed.
            ++result.changes;
        }
        result.residentAtEnd = ResidentBytes();
        session.MeasureFrames(nullptr);
        player.Finish();
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    // Outside the try, so that the peak is known even when the changes stopped early.
    result.peakResident = PeakResidentBytes();
    return result;
}

}  // namespace nuvi::bench
