#include "platform/render/frame_loop.h"

#include <thread>

#include "platform/render/display.h"
#include "platform/render/graphics.h"

namespace nuvi {
namespace {

/// A longer pause, such as a suspended laptop, counts as this much: time away reaches the game through its clock.
constexpr float kLongestFrame = 0.1f;
/// A frame that changes nothing on the screen is followed by the next once something comes in or some system is due,
/// and within this much even so, for the components that keep time of their own. It is a little short of the
/// longest frame, so that no time is lost.
constexpr std::chrono::microseconds kLongestIdle{90'000};

}  // namespace

void FrameLoop::Play(Run& run, const std::function<void(float)>& step) {
    const auto now = Timer::now();
    const std::chrono::duration<float> passed = now - std::exchange(last_, now);
    step(std::min(passed.count(), kLongestFrame));
    Guarded([] { Use<Graphics>().DrawFrame(UnreadPages::HoldFrame); });
    display_.Present();
    const bool drawn = !display_.DrawnParts().empty();
    framesDrawn_ += drawn;
    // A little short of a frame, so that a display which waits for the monitor sets the pace.
    std::this_thread::sleep_until(now + std::chrono::microseconds{980'000 / Time::TargetFrameRate()});
    if (drawn || display_.FrameHeld() || display_.Busy()) return;
    const auto due = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(std::min(run.SecondsToDue(), 1.0)));
    display_.WaitForEvent(
        std::chrono::duration_cast<std::chrono::microseconds>(now + std::min(due, kLongestIdle) - Timer::now()));
}

}  // namespace nuvi
