#include "session.h"

#include <ctime>
#include <thread>

#include "app/desktop_host.h"
#include "app/launch.h"
#include "app/setup.h"
#include "platform/core/clock.h"
#include "platform/render/graphics.h"
#include "platform/storage/save_file.h"
#include "platform/storage/stores.h"
#include "platform/storage/temporary_folder.h"

namespace nuvi::drive {
namespace {

constexpr int kFrameRate = 60;
/// About as long as a quick tap of a real finger.
constexpr int kTapFrames = 4;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * kFrameRate)); }

Moment ParseMoment(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    if (!end || *end) throw std::invalid_argument("'" + text + "' is not a time such as 2024-01-01T00:00:00Z");
    return std::chrono::sys_seconds{std::chrono::seconds{timegm(&parts)}};
}

RunSetup MakeSetup(const Options& options, const std::filesystem::path& temporaryFolder) {
    RunSetup setup = BaseSetup(TestContent::With);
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

}  // namespace

Session::Session(const Options& options)
    : temporaryFolder_(options.dataFolder.empty() ? MakeTemporaryFolder() : ""),
      setup_(MakeSetup(options, temporaryFolder_)),
      clock_(ParseMoment(options.now)),
      host_(MakeHost(options, setup_)),
      display_({.width = static_cast<int>(setup_.screenSize.x),
                .height = static_cast<int>(setup_.screenSize.y),
                .offscreen = true}),
      recorder_(options.recordFile.empty() ? nullptr : AudioOutput::OpenRecorder(options.recordFile)) {
    setup_.screenSize = display_.ViewportSize();
    setup_.clock = &clock_;
    setup_.host = options.host == "none" ? nullptr : &host_;
    setup_.display = &display_;
    setup_.audio = recorder_.get();
    setup_.microphone = &microphone_;
}

Session::~Session() {
    run_.reset();
    if (std::error_code ignored; !temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::EnsureLaunched() {
    if (run_) return;
    run_ = Launch(setup_, kLaunchScene);
    ++setup_.seed;  // The next launch draws other numbers, as on a real device.
    if (watcher_) watcher_->Launched();
    Frames();
}

void Session::Quit() {
    if (!run_) return;
    run_->Finish();
    ThrowScriptErrors();
    run_.reset();
}

void Session::ThrowScriptErrors() {
    if (!run_) return;
    const std::vector<std::string> errors = run_->TakeScriptErrors();
    if (!errors.empty()) throw std::runtime_error("script error: " + errors.front());
}

void Session::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock_.Advance(1.0 / kFrameRate);
        if (!run_) continue;
        Step();
        ThrowScriptErrors();
        if (watcher_) watcher_->Framed();
        if (run_->QuitRequested()) Quit();
    }
}

void Session::Step() {
    if (!measure_) return run_->Step(1.0f / kFrameRate);
    using Timer = std::chrono::steady_clock;
    const auto start = Timer::now();
    const double startCpu = ThreadSeconds();
    run_->Step(1.0f / kFrameRate);
    const DrawList& list = Use<Graphics>().BuildDrawList();
    const double gameCpu = ThreadSeconds() - startCpu;
    const auto built = Timer::now();
    display_.Draw(list, UnreadPages::HoldFrame);
    display_.Finish();
    const std::chrono::duration<double> game = built - start, draw = Timer::now() - built;
    // The readers of a held frame go on in real time, as they do while the game waits for the monitor.
    if (display_.FrameHeld()) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / kFrameRate));
    measure_({game.count(), gameCpu, draw.count(), Use<Graphics>().Stats().drawCalls, display_.FrameHeld()});
}

void Session::Wait(float seconds) { Frames(FramesIn(seconds)); }

void Session::Post(Input::Event event) {
    if (run_ && watcher_ && event.kind == Input::Event::Kind::Back) watcher_->BackPressed();
    if (run_) Use<Input>().Post(std::move(event));
    Frames();
}

void Session::Press(Vec2 point) { Post({Input::Event::Kind::Down, finger_ = point}); }

void Session::Slide(Vec2 point, float seconds) {
    const Vec2 from = finger_;
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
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
    Frames(kTapFrames - 1);
    Lift();
}

void Session::Set(bool prefs, const std::string& key, StoredValue value) {
    if (run_) return (prefs ? Prefs() : Saves()).Set(key, std::move(value));
    SaveFile file(setup_.dataFolder);
    (prefs ? file.Prefs() : file.Saves()).Set(key, std::move(value));
}

void Session::EditStoredFile(const std::function<void(Store& prefs, Store& saves)>& edit) {
    Quit();
    SaveFile file(setup_.dataFolder);
    edit(file.Prefs(), file.Saves());
}

}  // namespace nuvi::drive
