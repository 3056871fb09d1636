#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/per_run.h"
#include "platform/core/random_source.h"

namespace nuvi {

class AudioOutput;
class Display;
class Host;
class MicrophoneDevice;
class TypeRegistry;

/// Everything that a run is handed from outside. The devices outlive it, and each may be null.
struct RunSetup {
    const TypeRegistry* types = nullptr;
    /// Searched in order.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;
    /// Laid over the content's own config.yaml.
    std::filesystem::path configFile;
    uint64_t seed = 1;
    Vec2 screenSize{540, 960};
    const Clock* clock = nullptr;
    Host* host = nullptr;
    Display* display = nullptr;
    AudioOutput* audio = nullptr;
    MicrophoneDevice* microphone = nullptr;
};

/// The steps of a frame at which systems work, in their order. FixedStep may come several times, or not at all.
/// Draw comes in every frame, also in one that nobody will see.
enum class Phase { Deliver, FixedStep, Input, Tweens, Animators, Effects, Layout, Draw, Sound, Save };

/// A part of the platform that exists once a run. See `Use`.
class System {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    virtual ~System() = default;
    virtual void OnPhase(Phase) {}
    /// Real seconds from the end of this frame until the system next has something to do on time, should nothing
    /// come in from outside: 0 for the next frame, `kNever` for nothing.
    virtual double SecondsToDue() const { return kNever; }
};

/// One launch of the game, from its first scene to its quit. One exists at a time.
class Run {
public:
    explicit Run(RunSetup setup);
    Run(const Run&) = delete;
    /// Quits in the ordinary way.
    ~Run();

    static Run& Current();
    static bool Exists() { return current_ != nullptr; }

    const RunSetup& Setup() const { return setup_; }
    /// Plays one frame that lasts `realSeconds`.
    void Step(float realSeconds);
    /// Real seconds from the end of the last frame until some system has something to do on time, should nothing
    /// come in from outside; `System::kNever` when none has. Whoever steps the run may leave out the frames until then,
    /// since none would change anything that systems know of; the next one then lasts all the time that passed.
    double SecondsToDue() const;
    /// Asks for a frame no later than at this `Time::RealElapsed()`, for this frame only: for a component that keeps
    /// time of its own.
    void WakeBy(double realElapsed) { wakeBy_ = std::min(wakeBy_, realElapsed); }
    /// Tells every component that the game quits, destroys all objects and saves. No frame may follow.
    void Finish();
    /// Ends the run as a kill does: nothing hears of it. Abandon the stores first, or the objects' ends save.
    void Kill() { finished_ = true; }

    /// Draws the rules' numbers from `seed` on, as a launch with that seed does.
    void Reseed(uint64_t seed);

    /// Asks whoever steps the run to end it after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void ReportScriptError(std::string text);
    /// The script errors since the last call.
    std::vector<std::string> TakeScriptErrors() { return std::exchange(scriptErrors_, {}); }

    /// For `Use`: the run owns `system`, and calls `forget` just before destroying it.
    void Adopt(std::unique_ptr<System> system, void (*forget)());

private:
    struct Adopted {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    void RunPhase(Phase phase);
    void RunFixedSteps();

    static inline Run* current_ = nullptr;
    RunSetup setup_;
    std::vector<Adopted> systems_;
    std::vector<std::string> scriptErrors_;
    bool quitRequested_ = false;
    bool finished_ = false;
    double wakeBy_ = System::kNever;
};

namespace detail {
template <class T>
inline T* g_system = nullptr;
}

/// The run's one `T`, made on first use. Systems are destroyed after all objects, the youngest first.
template <std::derived_from<System> T>
T& Use() {
    if (!detail::g_system<T>) {
        auto system = std::make_unique<T>();
        detail::g_system<T> = system.get();
        Run::Current().Adopt(std::move(system), [] { detail::g_system<T> = nullptr; });
    }
    return *detail::g_system<T>;
}

/// Calls game code; an exception from it becomes a script error, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Run::Current().ReportScriptError(error.what());
    }
}

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game seconds of this frame; inside a fixed step, of that step.
    static float Delta() { return state_->delta; }
    static float RealDelta() { return state_->realDelta; }
    /// Seconds since the launch.
    static double Elapsed() { return state_->elapsed; }
    static double RealElapsed() { return state_->realElapsed; }
    static int64_t Frame() { return state_->frame; }
    /// How far the frame is past the last fixed step, as a part of a step.
    static float FixedFraction() { return static_cast<float>(state_->unstepped / kFixedStep); }

    static float Scale() { return state_->scale; }
    /// From 0 to 100. Counts from the next frame on.
    static void SetScale(float scale) { state_->scale = std::clamp(scale, 0.0f, 100.0f); }
    static int TargetFrameRate() { return state_->targetFrameRate; }
    static void SetTargetFrameRate(int rate) { state_->targetFrameRate = std::max(rate, 1); }

    /// The device's calendar time.
    static Moment Now();
    static std::chrono::local_time<std::chrono::microseconds> ToLocal(Moment moment);

private:
    friend class Run;
    struct State {
        float delta = 0, realDelta = 0, scale = 1;
        double elapsed = 0, realElapsed = 0, unstepped = 0;
        int64_t frame = 0;
        int targetFrameRate = 60;
    };
    static PerRun<State> state_;
};

/// The random numbers of the game's rules. What only decorates takes a `RandomSource` of its own.
class Random {
public:
    /// From `min` up to, but not including, `max`.
    static int Range(int min, int max) { return source_->Range(min, max); }
    static float Range(float min, float max) { return source_->Range(min, max); }
    static float Value() { return source_->Value(); }
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    friend class Run;
    static inline PerRun<RandomSource> source_;
};

/// The part of the window that the game fills, in pixels from its bottom left.
class Screen {
public:
    /// What every screen shows; one of another shape shows more.
    static inline const Vec2 kLayout{1080, 1920};

    static Vec2 Size() { return size_; }
    static void SetSize(Vec2 size) { size_ = size; }
    /// Screen pixels to one pixel of the layout.
    static float LayoutScale() { return std::min(size_->x / kLayout.x, size_->y / kLayout.y); }
    static bool KeepsAwake() { return keepAwake_; }
    static void KeepAwake(bool keep) { keepAwake_ = keep; }

private:
    static inline PerRun<Vec2> size_;
    static inline PerRun<bool> keepAwake_;
};

}  // namespace nuvi
