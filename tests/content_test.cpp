#include "platform/assets/content.h"

#include <fstream>

#include "activities/birthday/birthday.h"
#include "platform/anim/animator.h"
#include "platform/scene/builder.h"
#include "progress/level/level_up_chest_manager.h"
#include "services/sound/audio_scriptable.h"
#include "services/sound/sounds.h"
#include "support/code_scan.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using AllContent = RunTest;

// A config is checked whole when it is read, and not at the first use of a setting, such as the first video.
TEST_F(AllContent, AConfigOfTheWrongShapeOrSizeIsRefusedWithItsReason) {
    std::string laughs = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    for (char level = 'b'; level <= 'j'; ++level) {
        const std::string below(1, static_cast<char>(level - 1));
        laughs += fmt::format("{}: &{} [*{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}]\n", level, level, below,
                              below, below, below, below, below, below, below, below, below);
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {laughs, "aliases are written out"},
        {"secondsBetweenVideos: soon", "secondsBetweenVideos needs a number"},
        {"secondsBetweenVideos: [1]", "secondsBetweenVideos needs a single value"},
        {"links: https://example.org", "links needs keys and values"},
        {"links: {community: https://example.org}", "links.community needs a list"},
        {"links: {privaty: https://example.org}", "links.privaty is no setting"},
        {"promotedApps: {Name: Teddy}", "promotedApps needs a list"},
    };
    setup.configFile = folder / "config.yaml";
    for (const auto& [text, reason] : cases) {
        std::ofstream(setup.configFile) << text;
        Restart();
        try {
            Content::Config();
            ADD_FAILURE() << text << " was taken";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    std::ofstream(setup.configFile) << "secondsBetweenVideos: 2.5\nlinks: {package: org.example.nuvi, community: [a]}\n"
                                       "promotedApps: [{Name: Teddy, URL: org.example.picnic}]\n";
    Restart();
    EXPECT_EQ(Content::Config()["links"]["package"].Text(), "org.example.nuvi");
    // Named through a link, as a person may keep it.
    std::filesystem::create_symlink(setup.configFile, folder / "linked.yaml");
    setup.configFile = folder / "linked.yaml";
    Restart();
    EXPECT_EQ(Content::Config()["links"]["package"].Text(), "org.example.nuvi");
}

// Follows every template, data asset and on-demand reference that a scene names, and every state that it plays on
// an animator of its own. The scene stands while the checks run, since they look at what it made.
TEST_F(AllContent, EverySceneBuilds) {
    const std::vector<std::string> files = Content::List("scenes", ".yaml");
    ASSERT_THAT(files, testing::Contains("scenes/Loading.yaml"));
    for (const std::filesystem::path file : files) {
        std::unique_ptr<Scene> scene;
        Content::CheckDeeply([&] { scene = Builder::BuildScene(file.stem()); });
    }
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

// The chest and the pinatas count their states: a missing one stops them at the child's tap.
TEST_F(AllContent, EveryStateThatTheCodeCountsIsThere) {
    const auto chest = LoadAsset<AnimatorController>("progress/chest");
    for (int step = 1; step <= LevelUpChestManager::kSteps; ++step) {
        EXPECT_TRUE(chest->layers.front().Find(LevelUpChestManager::StepState(step))) << step;
    }
    const auto party = Builder::BuildScene("Birthday");
    int pinatas = 0;
    for (const Ref<Object>& root : party->roots) {
        for (const Ref<BirthdayClick>& pinata : root->GetAllInTree<BirthdayClick>()) {
            for (int hit = 1; hit < BirthdayClick::kBurst; ++hit) {
                EXPECT_TRUE(pinata->Owner().Parent()->Get<Animator>()->HasState(pinata->HitState(hit)))
                    << pinata->Owner().Path() << " " << hit;
            }
            ++pinatas;
        }
    }
    EXPECT_EQ(pinatas, 2);
}

}  // namespace
}  // namespace nuvi
