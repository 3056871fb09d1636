#pragma once

#include "minigames/frame/mini_game_control.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "services/saved.h"
#include "support/test_run.h"

namespace nuvi {

/// Plays a mini-game by touch.
class GameTest : public RunTest {
public:
    GameTest() { Prefs().SetInt(key::kIsTutorial, 1); }

    using RunTest::Frames;
    using RunTest::MoveTo;
    using RunTest::Play;
    using RunTest::Press;
    using RunTest::Release;
    using RunTest::Tap;

    static MiniGmEnums State() { return MiniGameControl::CurrectMini; }
    static int Points() { return MiniGameControl::Points; }
    static Vec2 At(float x, float y) { return Screen::Size() * Vec2{x, y}; }
    static Vec2 OnScreen(const Object& object) { return Camera::Main()->WorldToScreen(object.Position()); }

    /// Throws when no such button is shown, or it is covered.
    void TapButton(const std::string& path) {
        const Ref<Object> button = Scenes::Find(path);
        if (!button || Use<Input>().Pick(button->Position()) != button) throw std::runtime_error("cannot tap " + path);
        Tap(button->Position());
    }

    /// Repeats `move`, which plays at least a frame, and lifts the finger. False when the time ran out first.
    bool PlayUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& move) {
        for (const double end = Time::RealElapsed() + seconds; !done() && Time::RealElapsed() < end;) move();
        if (Pointer::Held()) Release();
        return done();
    }
};

}  // namespace nuvi
