#include "platform/assets/content.h"
#include "platform/scene/builder.h"
#include "services/sound/audio_scriptable.h"
#include "services/sound/sounds.h"
#include "support/code_scan.h"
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

// The code plays the global sounds by their place in the set: a missing one would only be silent.
TEST_F(AllContent, EveryGlobalSoundHasItsClip) {
    const auto global = LoadAsset<AudioScriptable>("sounds/global");
    const auto named = std::ranges::count_if(kEnumNames<Sound>, [](std::string_view name) { return !name.empty(); });
    ASSERT_EQ(std::ssize(global->ListOfSounds), named);
    for (int sound = 0; sound < named; ++sound) EXPECT_TRUE(global->ListOfSounds[sound]) << kEnumNames<Sound>[sound];
}

// The colouring book asks for its interface sounds by name, and stays silent where one is missing.
TEST_F(AllContent, EverySoundOfTheBookThatTheCodeNamesExists) {
    const std::vector<NamedInCode> sounds = FindInCode(std::regex(R"re("(UI/[^"]+)")re"));
    for (const auto& [sound, file] : sounds) {
        EXPECT_NO_THROW(LoadAsset<AudioClip>(sound)) << sound << " in " << file;
    }
    EXPECT_GE(sounds.size(), 10u);
}

}  // namespace
}  // namespace nuvi
