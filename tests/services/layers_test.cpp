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

}  // namespace
}  // namespace nuvi
