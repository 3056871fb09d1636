#include <gtest/gtest.h>

#include "support/code_scan.h"

namespace nuvi {
namespace {

// Services stand under every game folder: what they need of the house is set on them from above, and a feature
// registers with them what it grants.
TEST(Layers, ServicesIncludeNoGameFolder) {
    const std::vector<NamedOnLine> upward = FindInCodeOf(
        "services", std::regex(R"re(#include\s*"((?:house|activities|progress|minigames|colouring|app)/[^"]*)")re"));
    for (const NamedOnLine& include : upward) {
        ADD_FAILURE() << "src/" << include.file << ":" << include.line << " includes " << include.name;
    }
}

}  // namespace
}  // namespace nuvi
