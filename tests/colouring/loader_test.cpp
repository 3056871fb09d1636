/*
 * Writes small files into the test's content, asks the loader for them and checks what comes back,
 * then does the like with the audio manager. Both are reached through Instance(), so settings and
 * loaded assets carry over from one step of a test to the next until they are disposed of or the
 * scene changes. Answers to requests arrive over later frames, except where a group's results are
 * already known.
 */
#include "colouring/audio/audio_manager.h"
#include "colouring/loader/res_manager.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using Type = ResManager::AssetType;

class BookLoaderTest : public RunTest {
protected:
    static ResManager::Record Request(std::string url, Type type = Type::Texture2D) {
        return std::make_shared<ResManager::Asset>(ResManager::Asset{std::move(url), type});
    }
    /// The result; nothing for a failure.
    ResManager::Record Load(std::string url, Type type) {
        ResManager::Record result;
        int answers = 0;
        // Both callbacks count, so a request that is never answered fails the check as surely as
        // one answered twice. They hold references to locals, so the answer has to come within the
        // eight frames below.
        ResManager::Instance().LoadAsset(
            Request(url, type), [&](ResManager::Record asset) { ++answers, result = asset; }, [&](auto) { ++answers; });
        Frames(8);
        EXPECT_EQ(answers, 1) << url;
        return result;
    }

    std::string png = Bitmap(32, 256).EncodePng();
};

TEST_F(BookLoaderTest, ReadsEitherFormAndFailsOnWhatDoesNotDecode) {
    WriteContent("plain.png", png);
    WriteContent("reversed.png.txt", {png.rbegin(), png.rend()});
    // Forty bytes hold the PNG signature and the header chunk, 33 bytes together, but no whole
    // chunk after them.
    WriteContent("torn.png", png.substr(0, 40));
    for (const bool reversedFirst : {false, true}) {
        // Without this the second round could be answered from what the first one loaded, and the
        // other order of reading would go untried.
        ResManager::Instance().DisposeAll(true);
        ResManager::Instance().priorityLoadEncrypted = reversedFirst;
        for (const char* url : {"plain.png", "reversed.png"}) EXPECT_TRUE(Load(url, Type::Sprite)) << url;
        for (const char* url : {"torn.png", "absent.png", "../plain.png"}) EXPECT_FALSE(Load(url, Type::Sprite)) << url;
    }
}

TEST_F(BookLoaderTest, CutsUpAnAtlasUnlessItsDescriptionIsMalformed) {
    const std::map<std::string, std::string> atlases{
        {"good", R"(<TextureAtlas><s name="ui/button" x="10" y="0" width="20" height="30"/></TextureAtlas>)"},
        {"open", "<TextureAtlas>"},
        {"words", R"(<TextureAtlas><s name="a" x="ten" y="0" width="20" height="30"/></TextureAtlas>)"}};
    for (const auto& [name, text] : atlases) {
        WriteContent(name + ".xml", text);
        WriteContent(name + ".png", png);
    }
    // The description measures y from the top and the texture from the bottom: 256 - 0 - 30 = 226.
    // The slash in the name becomes an underscore.
    EXPECT_EQ(Load("good.xml", Type::Sprites)->sprites.at("ui_button")->uv.min * Vec2(32, 256), Vec2(10, 226));
    EXPECT_FALSE(Load("open.xml", Type::Sprites));
    EXPECT_FALSE(Load("words.xml", Type::Sprites));
}

TEST_F(BookLoaderTest, AGroupEndsOnceWithItsFailuresAndASceneChangeForgetsAll) {
    WriteContent("a.png", png);
    WriteContent("scenes/Empty.yaml", "- name: Nothing");
    ResManager& loader = ResManager::Instance();
    loader.maxLoadingCount = 1;
    std::vector<float> progress;
    int ends = 0;
    const auto load = [&] {
        loader.LoadGroup(
            {Request("a.png"), Request("b.png"), Request("a.png"), Request("b.png")}, [&](const auto&) { ++ends; },
            [&](const auto&, float done) { progress.push_back(done); });
    };
    load();
    Play(0.5f);
    // Nobody wrote b.png, yet failures and repeats count like the rest: each of the four requests
    // adds a quarter.
    EXPECT_THAT(progress, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));
    load();
    EXPECT_EQ(ends, 2) << "all is known, so it ends at once";

    LoadScene("Empty");
    EXPECT_FALSE(loader.GetAsset("a.png", ResManager::AssetPath::StreamingAssets));
    loader.LoadGroup({Request("b.png")}, [&](const auto&) { ++ends; });
    // Had the failure of b.png still been remembered, the group would have ended within the call
    // and made this 3.
    EXPECT_EQ(ends, 2) << "the file is asked for again";
}

TEST_F(BookLoaderTest, ATrackPlaysOnceAtATimeAndIsClearedAwayAtItsEnd) {
    AudioManager& audio = AudioManager::Instance();
    const std::string id = audio.PlayMusic("UI/Good", 1, false);
    EXPECT_EQ(audio.PlayMusic("UI/Good", 1, false), id);
    EXPECT_TRUE(audio.GetMusicByPath("UI/Good"));
    audio.PlaySoundEffect("UI/Let's play");
    // One child is the music and one the effect; the repeated PlayMusic returned the running
    // track's id and added none.
    EXPECT_EQ(audio.Owner().ChildCount(), 2);
    Play(3);
    EXPECT_FALSE(audio.GetMusicByGUID(id));
    EXPECT_EQ(audio.Owner().ChildCount(), 0);
}

}  // namespace
}  // namespace nuvi
