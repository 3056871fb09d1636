/*
 * Runs the stores, file requests and kept files inside a simulated game run. Changes are made
 * between frames, then time is played, or the run is restarted or quit, and the result is read
 * back from the stores or the disk. FullDisk stands in for a disk that refuses writes, and
 * resetting it partway shows what is tried again.
 */
#include "platform/storage/stores.h"

#include <thread>

#include "platform/storage/file_request.h"
#include "platform/storage/files.h"
#include "platform/storage/kept_files.h"
#include "support/full_disk.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

class Reader : public Component {
public:
    std::vector<std::string> got;

    // A coroutine: the path is taken by value so that its frame owns the text across the co_await.
    // A request without a result is recorded as "nothing", which keeps the order of answers
    // visible.
    Sequence Fetch(Folder folder, std::string path) {
        const std::optional<std::string> bytes = co_await RequestFile(folder, path);
        got.push_back(bytes.value_or("nothing"));
    }
};

using StorageTest = RunTest;

TEST_F(StorageTest, WhatIsWrittenAfterTheLastFrameStillReachesTheNextRun) {
    Prefs().SetInt("Coins", 7);
    Frames();
    Saves().SetString("Name", "Nuvi");
    Restart();
    EXPECT_EQ(Prefs().GetInt("Coins"), 7);
    EXPECT_EQ(Saves().GetString("Name"), "Nuvi");
}

TEST_F(StorageTest, FilesComeInALaterFrameAndOnlyFromTheirFolder) {
    types.Add<Reader>();
    WriteContent("notes/a.txt", "packaged");
    ASSERT_TRUE(WriteFileSafely(PathIn(Folder::Data, "a.txt").value(), "kept"));
    const Ref<Reader> reader = Object::Create("Reader")->Add<Reader>();
    reader->Start(reader->Fetch(Folder::Packaged, "notes/a.txt"));
    reader->Start(reader->Fetch(Folder::Data, "a.txt"));
    reader->Start(reader->Fetch(Folder::Cache, "a.txt"));
    // a.txt does exist in the Data folder, so "nothing" has to mean that the path may not climb
    // out of Cache.
    reader->Start(reader->Fetch(Folder::Cache, "../a.txt"));
    EXPECT_TRUE(reader->got.empty());
    Frames();
    EXPECT_THAT(reader->got, testing::ElementsAre("packaged", "kept", "nothing", "nothing"));
}

TEST_F(StorageTest, AKeptFileThatTheDiskRefusesIsTriedAgainEachSecondWithItsNewestBytes) {
    const std::filesystem::path file = PathIn(Folder::Data, "pictures/a.png").value();
    std::optional<FullDisk> full(std::in_place);
    KeepFile(file, [] { return std::string("first"); });
    // Same file while the first is unwritten: the later bytes replace the earlier ones, both for
    // UnwrittenBytes and for the retry.
    KeepFile(file, [] { return std::string("second"); });
    // Longer than the one-second retry, so the refusal has been met more than once.
    PlayOnTheWall(1.5f);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(UnwrittenBytes(file), "second");
    full.reset();
    PlayOnTheWall(1.5f);
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(UnwrittenBytes(file), std::nullopt);
}

TEST_F(StorageTest, TheQuitWaitsForEveryKeptFileAndTriesTheRefusedOnesOnceMore) {
    const std::filesystem::path slow = PathIn(Folder::Data, "slow.png").value();
    const std::filesystem::path refused = PathIn(Folder::Data, "refused.png").value();
    std::optional<FullDisk> full(std::in_place);
    KeepFile(refused, [] { return std::string("kept"); });
    // Gives the refused file its failed attempt while the disk is still full; the quit then has to
    // try it again.
    Play(0.5f);
    full.reset();
    KeepFile(slow, [] {
        // Makes the bytes late, so a quit that didn't wait would leave slow.png missing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return std::string("done");
    });
    Quit();
    EXPECT_EQ(ReadFile(slow), "done");
    EXPECT_EQ(ReadFile(refused), "kept");
    EXPECT_FALSE(std::filesystem::exists(slow.string() + ".new"));
}

}  // namespace
}  // namespace nuvi
