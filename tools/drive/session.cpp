/*
 * Runs the whole game on a clock, host, display and recorder that the session owns.
 * EnsureLaunched() starts a run, and input and waiting come down to Frames(), which moves the
 * clock by a sixtieth of a second, steps the game, throws its script errors, tells the watcher and
 * quits if the game asked for it. Idle() is the exception and lets real time drive the run. The
 * members outlive the single runs, so stored data, clock and finger carry over from one launch to
 * the next.
 */
#include "session.h"

#include <sys/resource.h>

#include <ctime>
#include <thread>

#include "app/desktop_host.h"
#include "app/launch.h"
#include "app/setup.h"
#include "bake/sound/loudness.h"
#include "platform/audio/mix_stage.h"
#include "platform/audio/sound_file.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/render/frame_loop.h"
#include "platform/render/graphics.h"
#include "platform/storage/save_file.h"
#include "platform/storage/stores.h"
#include "platform/storage/temporary_folder.h"

namespace nuvi::drive {
namespace {

constexpr int kFrameRate = 60;
/// About as long as a quick tap of a real finger.
constexpr int kTapFrames = 4;

/// How far from the loudness that the mix of a scene is made to have all that was heard may lie.
constexpr double kMixLoudnessSpread = 2;

// Without holdMix the recorder writes to the named file, or there is none. With it the samples go
// through a callback that keeps a reference to the mix, so the vector must outlive the recorder.
std::unique_ptr<AudioOutput> OpenRecorder(const Options& options, std::vector<float>& mix) {
    if (!options.holdMix) return options.recordFile.empty() ? nullptr : AudioOutput::OpenRecorder(options.recordFile);
    // Shared with the callback, which keeps the file open for as long as it lives itself.
    std::shared_ptr<WavWriter> file;
    if (!options.recordFile.empty())
        file = std::make_shared<WavWriter>(options.recordFile, AudioOutput::kMixChannels, AudioOutput::kMixFrequency);
    return AudioOutput::OpenRecorder([&mix, file](std::span<const int16_t> samples) {
        if (file) file->Append(samples);
        // Brings 16-bit samples into the range from -1 to just under 1: 16384 becomes 0.5 and
        // -32768 becomes -1.
        for (const int16_t sample : samples) mix.push_back(static_cast<float>(sample) / 32768.0f);
    });
}

// Rounds to the nearest frame: 0.1 s gives 6, 0.01 s gives 1 and 0.005 s gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

Moment ParseMoment(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // Text left over after the Z is refused as well as a time that does not parse.
    if (!end || *end) throw std::invalid_argument("'" + text + "' is not a time such as 2024-01-01T00:00:00Z");
    // The parts are read as UTC, so the zone of the machine does not shift the clock of the game.
    return std::chrono::sys_seconds{std::chrono::seconds{timegm(&parts)}};
}

RunSetup MakeSetup(const Options& options, const std::filesystem::path& temporaryFolder) {
    RunSetup setup = BaseSetup(TestContent::With);
    // The temporary folder is set only when the options name no data folder, so it never hides one
    // that was asked for.
    setup.dataFolder = temporaryFolder.empty() ? options.dataFolder : temporaryFolder;
    setup.configFile = options.configFile;
    setup.seed = options.seed;
    setup.screenSize = ParseSize(options.size);
    return setup;
}

std::unique_ptr<Host> MakeHost(const Options& options, const RunSetup& setup) {
    if (options.host != "desktop") return nullptr;
    return std::make_unique<DesktopHost>(DesktopHost::Options{.picturesFolder = setup.dataFolder / "Pictures"});
}

DisplayOptions DisplayFor(Vec2 size, bool offscreen) {
    return {.title = "Nuvi's House",
            .width = static_cast<int>(size.x),
            .height = static_cast<int>(size.y),
            .offscreen = offscreen};
}

Display OpenDisplay(const Options& options, Vec2 size) {
    // A window needs a desktop to open on. If there is none, or opening fails, the session goes on
    // with an offscreen display of the same size.
    if (options.window && std::getenv("DISPLAY")) {
        try {
            return Display(DisplayFor(size, false));
        } catch (const DisplayError&) {
        }
    }
    return Display(DisplayFor(size, true));
}

// User and system time of all threads of the process together.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

// Each part is built from the options first, and then the body enters their addresses into setup_.
// These point into this very session, so it must stay where it is while a run uses them.
Session::Session(const Options& options)
    : temporaryFolder_(options.dataFolder.empty() ? MakeTemporaryFolder() : ""),
      setup_(MakeSetup(options, temporaryFolder_)),
      clock_(ParseMoment(options.now)),
      host_(MakeHost(options, setup_)),
      display_(OpenDisplay(options, setup_.screenSize)),
      holdMix_(options.holdMix),
      recorder_(OpenRecorder(options, mix_)),
      checkParts_(options.checkParts) {
    // The display may have opened in another size than the one asked for, and the game must lay
    // itself out for the real one.
    setup_.screenSize = display_.ViewportSize();
    setup_.clock = &clock_;
    // With "none" the game has no host at all; with other names it gets host_, even where
    // MakeHost() made nothing to put behind it.
    setup_.host = options.host == "none" ? nullptr : &host_;
    setup_.display = &display_;
    setup_.audio = recorder_.get();
    setup_.microphone = &microphone_;
}

Session::~Session() {
    // The run goes first, while the parts it uses and the folder it keeps its data in still exist.
    run_.reset();
    // An error in removing the folder is dropped, as a destructor must not throw.
    if (std::error_code ignored; !temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::EnsureLaunched() {
    if (run_) return;
    run_ = Launch(setup_, kLaunchScene);
    ++setup_.seed;  // The next launch draws other numbers, as on a real device.
    // The watcher forgets the last run before the first frame of this one is shown to it.
    if (watcher_) watcher_->Launched();
    Frames();
}

void Session::Quit() {
    if (!run_) return;
    run_->Finish();
    // The errors are held by the run, so they are taken after Finish() and before it is released.
    ThrowScriptErrors();
    run_.reset();
}

void Session::Kill() {
    if (!run_) return;
    // Comes before the end of the run, and is what sets a kill apart from Quit().
    AbandonStores();
    run_->Kill();
    ThrowScriptErrors();
    run_.reset();
}

void Session::ThrowScriptErrors() {
    if (!run_) return;
    const std::vector<std::string> errors = run_->TakeScriptErrors();
    // Only the first error goes into the message.
    if (!errors.empty()) throw std::runtime_error("script error: " + errors.front());
}

void Session::CheckMix() const {
    if (!holdMix_) return;
    const bake::Signal signal{.channels = AudioOutput::kMixChannels, .samples = mix_};
    const bake::Loudness loudness = bake::Loudness::Of(signal, AudioOutput::kMixFrequency);
    const std::string measured =
        fmt::format("the mix is {:.1f} LUFS integrated, its peaks {:.1f} dBTP", loudness.integrated, loudness.truePeak);
    // The mix may lie 2 LUFS to either side of the goal; the peaks have an upper bound only. The
    // mix is complete once the run has quit, as in Player::Finish().
    const bool inBand = std::abs(loudness.integrated - MixStage::kSceneLoudness) <= kMixLoudnessSpread;
    if (!inBand || loudness.truePeak > MixStage::kPeakCeiling) {
        throw std::runtime_error(fmt::format("{}, out of {} ± {} LUFS and {} dBTP", measured, MixStage::kSceneLoudness,
                                             kMixLoudnessSpread, MixStage::kPeakCeiling));
    }
    log::Info("{}", measured);
}

void Session::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock_.Advance(1.0 / kFrameRate);
        // Time passes without a game too. If the game quits halfway through a wait, the frames
        // that are left still move the clock.
        if (!run_) continue;
        Step();
        // Script errors come before the watcher, so a broken script is reported itself and not by
        // what the watcher makes of its results.
        ThrowScriptErrors();
        if (watcher_) watcher_->Framed();
        if (run_->QuitRequested()) Quit();
    }
}

void Session::Step() {
    // One way is taken for each frame: real time goes before measuring, measuring before checking
    // parts, and a plain step is what remains.
    if (realTime_) {
        // The end of the frame is fixed before the step, so the work of the step is part of the
        // 16,666 microseconds. A step that takes longer is not followed by a sleep.
        const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / kFrameRate);
        run_->Step(1.0f / kFrameRate);
        return std::this_thread::sleep_until(due);
    }
    if (checkParts_ && !measure_) {
        run_->Step(1.0f / kFrameRate);
        return DrawAndCheck();
    }
    if (!measure_) return run_->Step(1.0f / kFrameRate);
    using Timer = std::chrono::steady_clock;
    const auto start = Timer::now();
    const double startCpu = ThreadSeconds();
    run_->Step(1.0f / kFrameRate);
    const DrawList& list = Use<Graphics>().BuildDrawList();
    // Game time covers the step and the building of the draw list; drawing is timed from here
    // until Finish() returns.
    const double gameCpu = ThreadSeconds() - startCpu;
    const auto built = Timer::now();
    display_.Draw(list, UnreadPages::HoldFrame);
    display_.Present();
    display_.Finish();
    const std::chrono::duration<double> game = built - start, draw = Timer::now() - built;
    // The readers of a held frame go on in real time, as they do while the game waits for the monitor.
    if (display_.FrameHeld()) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / kFrameRate));
    measure_({game.count(), gameCpu, draw.count(), Use<Graphics>().Stats().drawCalls, display_.FrameHeld()});
}

void Session::DrawAndCheck() {
    const DrawList& list = Use<Graphics>().BuildDrawList();
    // Read before drawing, so that a rise afterwards can be put down to this frame.
    const int overKept = display_.PartsOverKept();
    display_.Draw(list);
    const std::vector<PixelRect> parts = display_.DrawnParts();
    const Vec2 size = display_.ViewportSize();
    // A frame with no parts, or whose first part covers the screen, has nothing to compare.
    if (parts.empty() || parts.front() == PixelRect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}) return;
    // Every few, as reading a frame back takes long.
    constexpr int kChecked = 3;
    // Only frames drawn in parts are counted here, so the third, sixth and ninth of those are
    // checked.
    if (++framesInParts_ % kChecked != 0) return;
    checkedOverKept_ += display_.PartsOverKept() > overKept;
    const Bitmap inParts = display_.ReadFrame();
    // The same list is drawn again over the whole screen, so a difference comes from the drawing
    // in parts and not from the game. The first picture had to be read before this draw replaced
    // it.
    display_.Draw(list, UnreadPages::Wait, Redraw::Whole);
    const Bitmap whole = display_.ReadFrame();
    if (inParts.pixels == whole.pixels) return;
    int differ = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) differ += inParts.pixels[i] != whole.pixels[i];
    throw std::runtime_error(fmt::format("frame {} drawn in {} parts differs from it drawn whole in {} pixels",
                                         Time::Frame(), parts.size(), differ));
}

void Session::Wait(float seconds) { Frames(FramesIn(seconds)); }

IdleCost Session::Idle(double seconds, const std::function<Vec2(double)>& touch) {
    if (!run_) return {};
    FrameLoop loop(display_);
    const auto start = FrameLoop::Timer::now();
    const double startProcessor = ProcessSeconds();
    const std::chrono::duration<double> span(seconds);
    bool down = false;
    // The run is tested each time, as Quit() below may have ended it before the span is over.
    while (run_ && FrameLoop::Timer::now() - start < span) {
        loop.Play(*run_, [&](float passed) {
            display_.PollEvents();
            if (touch) {
                finger_ = touch(std::chrono::duration<double>(FrameLoop::Timer::now() - start).count());
                // The first touch is a Down and the later ones are Moves: exchange() gives back
                // false once and true from then on.
                Use<Input>().Post(
                    {std::exchange(down, true) ? Input::Event::Kind::Move : Input::Event::Kind::Down, finger_});
            }
            clock_.Advance(passed);
            run_->Step(passed);
        });
        ThrowScriptErrors();
        if (run_->QuitRequested()) Quit();
    }
    const std::chrono::duration<double> passed = FrameLoop::Timer::now() - start;
    // Taken before Lift(), whose frames would otherwise be charged to the idling.
    const IdleCost cost{passed.count(), ProcessSeconds() - startProcessor, loop.FramesDrawn()};
    if (down && run_) Lift();
    return cost;
}

void Session::Post(Input::Event event) {
    // Told before the key is posted, so the watcher still sees the state in which it was pressed.
    if (run_ && watcher_ && event.kind == Input::Event::Kind::Back) watcher_->BackPressed();
    // Without a run the event is dropped, but the frames below still pass.
    if (run_) Use<Input>().Post(std::move(event));
    Frames();
}

void Session::Press(Vec2 point) { Post({Input::Event::Kind::Down, finger_ = point}); }

void Session::Slide(Vec2 point, float seconds) {
    const Vec2 from = finger_;
    // At least one frame, so a slide of 0 s still arrives.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Six frames from x = 0 to x = 60 give 10, 20 and so on; the last fraction is 1, so the
        // finger ends at the point itself.
        finger_ = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Post({Input::Event::Kind::Move, finger_});
    }
}

void Session::Lift() {
    Post({Input::Event::Kind::Up, finger_});
    Frames();  // A scene that the release asked for is there when the next command looks.
}

void Session::Tap(Vec2 point) {
    Press(point);
    // Press() has played the first of the four frames.
    Frames(kTapFrames - 1);
    Lift();
}

void Session::Set(bool prefs, const std::string& key, StoredValue value) {
    // A running game works on its own stores, so the value goes there and not into the file.
    if (run_) return (prefs ? Prefs() : Saves()).Set(key, std::move(value));
    SaveFile file(setup_.dataFolder);
    (prefs ? file.Prefs() : file.Saves()).Set(key, std::move(value));
}

void Session::EditStoredFile(const std::function<void(Store& prefs, Store& saves)>& edit) {
    // The run has to end before its file is edited. It is not started again here; the next
    // EnsureLaunched() does that and finds the edited stores.
    Quit();
    SaveFile file(setup_.dataFolder);
    edit(file.Prefs(), file.Saves());
}

}  // namespace nuvi::drive
