#include <gtest/gtest.h>

#include "support/code_scan.h"

namespace nuvi {
namespace {

// Each folder of the game sees only the folders under it: the services stand under every game folder, the house
// under the rooms' activities, the progress and the mini-games, and the colouring book stands alone over the
// services. What a folder needs of one above it is set on it from above, through a link. The build refuses an
// include that points up; this names every one at once, with its line, also in a header that no source includes.
TEST(Layers, NoFolderIncludesOneAboveIt) {
    const std::vector<std::pair<std::string, std::set<std::string>>> kMaySee = {
        {"platform", {"platform"}},
        {"services", {"platform", "services"}},
        {"house", {"platform", "services", "house"}},
        {"activities", {"platform", "services", "house", "activities"}},
        {"progress", {"platform", "services", "house", "progress"}},
        {"minigames", {"platform", "services", "house", "minigames"}},
        {"colouring", {"platform", "services", "colouring"}},
    };
    const std::regex include(
        R"re(#include\s*"(platform|services|house|activities|progress|minigames|colouring|app)/)re");
    for (const auto& [folder, maySee] : kMaySee) {
        for (const NamedOnLine& found : FindInCodeOf(folder, include)) {
            EXPECT_TRUE(maySee.contains(found.name))
                << "src/" << found.file << ":" << found.line << " includes a file of " << found.name << "/";
        }
    }
}

// A class's code lives in one folder, so that its library holds the whole of it: a member defined in a folder above
// the class's would let the lower library call up into the higher one.
TEST(Layers, EachClassHasItsCodeInOneFolder) {
    const std::regex definition(R"re(\n[A-Za-z][\w:<>&*, ]* [*&]?([A-Z]\w*)::~?\w+\()re");
    std::map<std::string, std::set<std::string>> folders;
    for (const char* folder : {"services", "house", "activities", "progress", "minigames", "colouring"}) {
        for (const NamedOnLine& found : FindInCodeOf(folder, definition)) folders[found.name].insert(found.file);
    }
    for (const auto& [name, files] : folders) {
        std::set<std::string> tops;
        for (const std::string& file : files) tops.insert(file.substr(0, file.find('/')));
        EXPECT_EQ(tops.size(), 1u) << name << " has code in " << testing::PrintToString(files);
    }
}

}  // namespace
}  // namespace nuvi
