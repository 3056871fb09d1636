#include "app/desktop_host.h"

#include "platform/storage/files.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using DesktopHostTest = RunTest;

TEST_F(DesktopHostTest, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    DesktopHost host({.browser = [&](const std::string& url) { opened.push_back(url); }});
    for (const char* url :
         {"https://example.org/a?b=c", "file:///etc/passwd", "javascript:x", "-http://a", "http://a b", ""}) {
        host.OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c"));
}

TEST_F(DesktopHostTest, NeverWritesOverASavedPicture) {
    DesktopHost host({.picturesFolder = folder / "Pictures"});
    // Both calls differ only in the bytes, so the second must find Nuvi 1.png taken and move on to
    // number 2.
    for (const char* png : {"first", "second"}) host.Call("SavePicture", {Bytes{png}, 0});
    EXPECT_EQ(ReadFile(folder / "Pictures/Nuvi 1.png"), "first");
    EXPECT_EQ(ReadFile(folder / "Pictures/Nuvi 2.png"), "second");
}

}  // namespace
}  // namespace nuvi
