#include "platform/assets/content.h"
#include "platform/scene/builder.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using AllContent = RunTest;

// Follows every template, data asset and on-demand reference that a scene names.
TEST_F(AllContent, EverySceneBuilds) {
    const std::vector<std::string> files = Content::List("scenes", ".yaml");
    ASSERT_THAT(files, testing::Contains("scenes/Loading.yaml"));
    for (const std::filesystem::path file : files) Content::CheckDeeply([&] { Builder::BuildScene(file.stem()); });
}

}  // namespace
}  // namespace nuvi
