#pragma once

#include <chrono>
#include <functional>

namespace nuvi {

class Display;
class Run;

/// Plays a run on a display in real time. A frame that changes the screen draws what changed and shows it, and the
/// next follows at the frame rate; after one that changes nothing, the game sleeps until something is due or an
/// event comes in.
class FrameLoop {
public:
    using Timer = std::chrono::steady_clock;

    explicit FrameLoop(Display& display) : display_(display) {}

    /// `step` takes the events and moves the run on by the real seconds given; the frame is then drawn and shown, and
    /// the call waits until the next is due.
    void Play(Run& run, const std::function<void(float seconds)>& step);
    /// Those that changed the screen.
    int FramesDrawn() const { return framesDrawn_; }

private:
    Display& display_;
    Timer::time_point last_ = Timer::now();
    int framesDrawn_ = 0;
};

}  // namespace nuvi
