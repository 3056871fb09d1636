/*
 * Launches the game in a temporary folder and drives it frame by frame on a clock that the test
 * moves. Quitting, killing and relaunching replace the run but keep the folder and `setup`, so a
 * later run can find what an earlier one stored. Input is posted as events, and each is followed
 * by a frame so that the game takes it up.
 */
#include "support/test_run.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/assets/content.h"
#include "platform/core/expand.h"
#include "platform/input/pointer.h"
#include "platform/scene/template.h"
#include "platform/storage/stores.h"
#include "platform/storage/temporary_folder.h"

namespace nuvi {

RunTest::RunTest() : folder(MakeTemporaryFolder()), setup(BaseSetup(TestContent::With)) {
    setup.types = &types;
    setup.clock = &clock;
    setup.dataFolder = folder / "data";
    setup.contentFolders.insert(setup.contentFolders.begin(), folder / "content");
    run.emplace(setup);
}

RunTest::~RunTest() {
    // The run ends before its data folder is removed.
    Quit();
    std::filesystem::remove_all(folder);
}

void RunTest::Quit() {
    // A derived fixture may have quit already, so a second call does nothing.
    if (!run) return;
    run->Finish();
    // The errors are read from the run, so this comes before the reset.
    EXPECT_THAT(ScriptErrors(), testing::IsEmpty());
    run.reset();
}

void RunTest::Restart(double secondsLater) {
    Quit();
    clock.Advance(secondsLater);
    run.emplace(setup);
}

void RunTest::KillAndRestart(double secondsLater) {
    AbandonStores();
    run->Kill();
    EXPECT_THAT(ScriptErrors(), testing::IsEmpty());
    run.reset();
    clock.Advance(secondsLater);
    run.emplace(setup);
}

void RunTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock and the step move by the same sixtieth, so time read from either agrees.
        clock.Advance(1.0 / 60);
        run->Step(1.0f / 60);
    }
}

// Rounds to whole frames: 0.01 s is 0.6 of a frame and plays one, 0.008 s plays none.
void RunTest::Play(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

void RunTest::PlayOnTheWall(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        Frames();
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
    }
}

Ref<Object> RunTest::Make(const std::string& yaml, Ref<Object> parent) {
    return ReadAs<Template>(Expand(Node::Parse(yaml, "test.yaml"))).Make(parent);
}

void RunTest::WriteContent(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void RunTest::LoadScene(const std::string& name) {
    Scenes::Load(name);
    Frames();
}

void RunTest::Press(Vec2 point) {
    Use<Input>().Post({Input::Event::Kind::Down, point});
    Frames();
}

void RunTest::MoveTo(Vec2 point) {
    Use<Input>().Post({Input::Event::Kind::Move, point});
    Frames();
}

void RunTest::Release() {
    // The finger lifts where the pointer is by then, so a drag ends at its last move.
    Use<Input>().Post({Input::Event::Kind::Up, Pointer::Position()});
    Frames();
}

void RunTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

std::string ContentText(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(Content::Require(path)).rdbuf();
    return text.str();
}

std::string Replaced(std::string text, std::string_view old, std::string_view by) {
    const size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos) << old;
    // The expectation above does not stop the test, so a missing `old` must not reach `replace`,
    // which would throw.
    return at == std::string::npos ? text : text.replace(at, old.size(), by);
}

}  // namespace nuvi
