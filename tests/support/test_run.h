#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/setup.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// A run on a simulated clock, with a fresh data folder, the game's content and tests/content, and no scene.
/// A script error that the test does not take (`ScriptErrors`) fails it.
class RunTest : public testing::Test {
protected:
    RunTest();
    ~RunTest() override;

    /// Quits, and launches again with `setup` as it is by then, after the clock has moved on.
    void Restart(double secondsLater = 0);
    /// Kills the game after the last frame, and launches it again after so long.
    void KillAndRestart(double secondsLater = 0);
    /// A fixture that hands the run a device of its own calls this before that device goes.
    void Quit();
    void Frames(int count = 1);
    /// Plays so many seconds of real time at 60 frames a second.
    void Play(float seconds);
    /// Plays as `Play` does, with each frame lasting as long on the wall, so that what the game does on other
    /// threads, such as writing files, takes about as many frames as it would.
    void PlayOnTheWall(float seconds);

    /// Makes an object from its description, as a template would.
    Ref<Object> Make(const std::string& yaml, Ref<Object> parent = {});
    /// Adds a file to this test's content, such as "scenes/A.yaml". Write it before anything asks for it.
    void WriteContent(const std::string& path, const std::string& text);
    void LoadScene(const std::string& name);

    // The finger, in screen pixels. Each plays one frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    std::vector<std::string> ScriptErrors() { return run->TakeScriptErrors(); }

    /// Add the test's own component types here.
    TypeRegistry types = AllTypes();
    ManualClock clock{std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}};
    std::filesystem::path folder;
    RunSetup setup;
    std::optional<nuvi::Run> run;
};

/// The game's own text of a content file, to be changed as a person would and written back with `WriteContent`.
std::string ContentText(const std::string& path);
/// The text with the first `old` in it replaced; a test fails where there is none.
std::string Replaced(std::string text, std::string_view old, std::string_view by);

}  // namespace nuvi
