#pragma once

#include <functional>
#include "platform/audio/microphone_device.h"
#include "platform/audio/output.h"
#include "platform/host/recording_host.h"
#include "platform/input/pointer.h"
#include "platform/render/display.h"
#include "platform/storage/store.h"

namespace nuvi::drive {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    std::filesystem::path recordFile;
    /// Fails the script unless all that was heard, mixed, is as loud as the game's mix is made to be.
    bool holdMix = false;
    uint64_t seed = 1;
    std::string size = "540x960";
    std::string now = "2024-01-01T00:00:00Z";
    std::string host = "desktop";
    /// Every frame is drawn, as on a device, and every third that is drawn in parts is drawn whole again, which must
    /// give the same pixels.
    bool checkParts = false;
    /// Shows the game in a window, where there is a display, so that a frame is timed to the end of its swap.
    bool window = false;
};

/// What some seconds of the game in real time cost, with nobody touching it.
struct IdleCost {
    double seconds = 0;
    double processorSeconds = 0;  ///< Of all the process's threads, the renderer's among them.
    int framesDrawn = 0;
};

/// What one frame cost in real time, for a bench.
struct FrameCost {
    double gameSeconds = 0;     ///< The run's step and building its draw list.
    double gameCpuSeconds = 0;  ///< The same, counted in the processor time of this thread alone.
    double drawSeconds = 0;     ///< Drawing that list and showing it, until the renderer has finished.
    int drawCalls = 0;
    bool held = false;  ///< The frame stood as it was, for pictures still being read.
};

/// Sees what the device does: its launches, its frames, its back key.
class Watcher {
public:
    virtual ~Watcher() = default;
    virtual void Launched() {}
    /// After each frame of a running game.
    virtual void Framed() {}
    virtual void BackPressed() {}
};

/// The device that a script plays on: it outlives the game's launches. Script errors are thrown.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    /// Launches the game unless it runs.
    void EnsureLaunched();
    bool IsLaunched() const { return run_ != nullptr; }
    void Quit();
    /// Ends the run as a kill at the end of this frame would: nothing hears of it and nothing more is saved.
    void Kill();
    void MoveClock(double seconds) { clock_.Advance(seconds); }

    /// Plays frames. When the game asks to quit it does, and the rest of the time passes without it.
    void Frames(int count = 1);
    void Wait(float seconds);
    /// Plays in real time, as the game does on a device, with nobody touching it; or with a finger that `touch`
    /// moves before each frame, given the seconds since the start, in screen pixels, and lifts at the end.
    IdleCost Idle(double seconds, const std::function<Vec2(double)>& touch = {});

    // The finger, in screen pixels.
    void Press(Vec2 point);
    void Slide(Vec2 point, float seconds);
    void Lift();
    void Tap(Vec2 point);
    void Post(Input::Event event);

    /// Writes a store, whether the game runs or not.
    void Set(bool prefs, const std::string& key, StoredValue value);
    /// Quits the game if it runs and changes the stores on file, for the next launch to find.
    void EditStoredFile(const std::function<void(Store& prefs, Store& saves)>& edit);
    void Speak(const std::filesystem::path& wav) { microphone_.Speak(wav); }
    const std::vector<std::string>& HostCalls() const { return host_.Calls(); }
    void ThrowScriptErrors();
    /// With `holdMix`, throws unless the mix of all that was heard so far is in the game's band.
    void CheckMix() const;
    Display& Output() { return display_; }

    /// Null stops the watching.
    void Watch(Watcher* watcher) { watcher_ = watcher; }

    /// From now on every frame is drawn, timed and handed to `report`; null stops it.
    void MeasureFrames(std::function<void(const FrameCost&)> report) { measure_ = std::move(report); }
    /// Each frame takes its sixtieth of a second, as in the game, so that a kill from outside can aim at a moment.
    void PlayInRealTime(bool realTime) { realTime_ = realTime; }
    /// Turns `Options::checkParts` on or off.
    void CheckParts(bool on) { checkParts_ = on; }
    /// How many frames were drawn in parts while checking; every third is checked.
    int FramesInParts() const { return framesInParts_; }
    /// How many of those checked drew some part over a picture kept under a figure.
    int CheckedOverKept() const { return checkedOverKept_; }

private:
    void Step();
    void DrawAndCheck();

    std::filesystem::path temporaryFolder_;
    RunSetup setup_;
    ManualClock clock_;
    RecordingHost host_;
    Display display_;
    /// What was heard, as floats, when the mix is measured.
    std::vector<float> mix_;
    bool holdMix_ = false;
    std::unique_ptr<AudioOutput> recorder_;
    ScriptedMicrophone microphone_;
    std::unique_ptr<Run> run_;
    Vec2 finger_{0};
    std::function<void(const FrameCost&)> measure_;
    bool realTime_ = false;
    bool checkParts_;
    int framesInParts_ = 0;
    int checkedOverKept_ = 0;
    Watcher* watcher_ = nullptr;
};

}  // namespace nuvi::drive
