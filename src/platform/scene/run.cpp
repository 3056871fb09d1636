#include "platform/scene/run.h"

#include <malloc.h>

#include "platform/core/log.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace nuvi {
namespace {

/// Pictures and sounds are decoded on threads of their own. Each thread would get an arena of the allocator that
/// keeps what it freed, so the game would hold the most it ever decoded at once; a few shared ones do not.
/// It is set as the program starts, since the allocator counts its arenas once, when a second thread first asks.
constexpr int kAllocatorArenas = 2;
[[maybe_unused]] const bool g_arenasLimited = mallopt(M_ARENA_MAX, kAllocatorArenas) == 1;

/// Game time beyond this many steps a frame is not simulated, so that a high time scale cannot stall the game.
constexpr int kMostFixedSteps = 12;
constexpr size_t kMostKeptErrors = 100;

const Clock& RunClock() {
    static const Clock kDeviceClock;
    const Clock* clock = Run::Current().Setup().clock;
    return clock ? *clock : kDeviceClock;
}

}  // namespace

PerRun<Time::State> Time::state_;

Moment Time::Now() { return RunClock().Now(); }

std::chrono::local_time<std::chrono::microseconds> Time::ToLocal(Moment moment) {
    return std::chrono::local_time<std::chrono::microseconds>{moment.time_since_epoch() + RunClock().UtcOffset(moment)};
}

Run::Run(RunSetup setup) : setup_(std::move(setup)) {
    if (current_) throw std::logic_error("a run exists already");
    current_ = this;
    PerRunBase::ResetAll();
    Random::source_ = RandomSource{setup_.seed};
    Screen::SetSize(setup_.screenSize);
    Use<Scheduler>();
    Use<World>();
}

void Run::Reseed(uint64_t seed) { Random::source_ = RandomSource{seed}; }

Run::~Run() {
    Finish();
    PerRunBase::ResetAll();  // Statics may hold assets, which should not outlive the systems.
    while (!systems_.empty()) {
        const Adopted last = std::move(systems_.back());
        systems_.pop_back();
        last.forget();
    }
    current_ = nullptr;
}

Run& Run::Current() {
    if (!current_) throw std::logic_error("the game is not running");
    return *current_;
}

void Run::Adopt(std::unique_ptr<System> system, void (*forget)()) { systems_.push_back({std::move(system), forget}); }

void Run::Step(float realSeconds) {
    Time::State& time = Time::state_;
    ++time.frame;
    wakeBy_ = System::kNever;
    time.realDelta = realSeconds;
    time.delta = realSeconds * time.scale;
    time.realElapsed += time.realDelta;
    time.elapsed += time.delta;

    World& world = Use<World>();
    Scheduler& sequences = Use<Scheduler>();
    RunPhase(Phase::Deliver);
    world.StartPending();
    RunFixedSteps();
    RunPhase(Phase::Input);
    world.Call(World::Hook::Frame);
    sequences.Resume(Wait::Point::Frame);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animators);
    world.Call(World::Hook::LateFrame);
    world.StartPending();
    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    sequences.Resume(Wait::Point::EndOfFrame);
    world.DestroyDoomed();
    RunPhase(Phase::Sound);
    RunPhase(Phase::Save);
}

double Run::SecondsToDue() const {
    double seconds = std::max(wakeBy_ - Time::RealElapsed(), 0.0);
    for (const Adopted& adopted : systems_) seconds = std::min(seconds, adopted.system->SecondsToDue());
    return std::max(seconds, 0.0);
}

void Run::RunFixedSteps() {
    Time::State& time = Time::state_;
    time.unstepped = std::min(time.unstepped + time.delta, double{Time::kFixedStep} * kMostFixedSteps);
    const float frameDelta = std::exchange(time.delta, Time::kFixedStep);
    for (; time.unstepped >= Time::kFixedStep; time.unstepped -= Time::kFixedStep) {
        Use<World>().Call(World::Hook::FixedStep);
        RunPhase(Phase::FixedStep);
        Use<Scheduler>().Resume(Wait::Point::FixedStep);
    }
    time.delta = frameDelta;
}

void Run::RunPhase(Phase phase) {
    // By index: a system may be used for the first time from inside another.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i].system->OnPhase(phase); });
}

void Run::Finish() {
    if (std::exchange(finished_, true)) return;
    Use<World>().Quit();
    Use<Scheduler>().StopAll();
    RunPhase(Phase::Save);
}

void Run::ReportScriptError(std::string text) {
    log::Error("Script error: {}", text);
    if (scriptErrors_.size() < kMostKeptErrors) scriptErrors_.push_back(std::move(text));
}

}  // namespace nuvi
