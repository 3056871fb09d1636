#include "platform/storage/stores.h"

#include "platform/storage/file_request.h"
#include "platform/storage/files.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

class Reader : public Component {
public:
    std::vector<std::string> got;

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
    reader->Start(reader->Fetch(Folder::Cache, "../a.txt"));
    EXPECT_TRUE(reader->got.empty());
    Frames();
    EXPECT_THAT(reader->got, testing::ElementsAre("packaged", "kept", "nothing", "nothing"));
}

}  // namespace
}  // namespace nuvi
