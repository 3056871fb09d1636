/*
 * Plays the colouring book's page and map as a user would: a scene is loaded, a finger taps or
 * drags at points worked out from pixels or objects, time runs on, and the outcome is read from
 * the canvas, the scene's managers or the painting's file. What must outlive a restart is checked
 * by opening the page anew. Brush, OnPixel, IsBlank and ShownPicture go through the managers'
 * Instance, so the page or the map must be loaded before they are called.
 */
#include "colouring/map/draw_painting_click.h"
#include "colouring/map/map_manager.h"
#include "colouring/map/picker.h"
#include "colouring/overlays/loading.h"
#include "colouring/overlays/popups.h"
#include "colouring/page/draw_manager.h"
#include "colouring/page/draw_ui_controller.h"
#include "platform/storage/files.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "support/full_disk.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};

class ColouringPageTest : public RunTest {
protected:
    void OpenPage() {
        Prefs().SetInt("ShowTutorial", 1);
        LoadScene(scene::kDrawPage);
        Play(4);
    }
    static Painter& Brush() { return *DrawManager::Instance->paintCanvas; }
    // The canvas has its origin in the middle, at pixel 512, and 100 pixels to a unit: pixel (300,
    // 40) is the local point (-2.12, -4.72), which then goes through the world to the screen.
    static Vec2 OnPixel(float x, float y) {
        return Camera::Main()->WorldToScreen(Brush().Owner().ToWorld({(x - 512) / 100, (y - 512) / 100, 0}));
    }
    // Only alpha is looked at, so a pixel with colour but no opacity still counts as blank.
    static bool IsBlank() {
        return std::ranges::none_of(Brush().paintBytes().pixels, [](Rgba pixel) { return pixel.a > 0; });
    }
    /// The picture that the map shows.
    static Ref<Object> ShownPicture() {
        // Stays empty when no child is active, which callers assert against; with several active
        // the last one would win.
        Ref<Object> item;
        for (const Ref<Object>& child : MapManager::Instance->Owner().Children()) {
            if (child->IsActive()) item = child;
        }
        return item;
    }
    /// A point on the screen where the picture lies.
    static Vec2 OnPicture(const Ref<Object>& item) {
        return Camera::Main()->WorldToScreen(item->Find("Sheet")->Position());
    }
};

TEST_F(ColouringPageTest, EveryPictureHasFingerSizedRegionsWhoseBordersLieUnderItsLines) {
    for (int number = 1; number <= 9; ++number) {
        const ColouringPicture picture{1, number};
        const Bitmap lines = Bitmap::ReadPng(Content::Require(picture.LinePath()));
        const Bitmap colors = Bitmap::ReadPng(Content::Require(picture.ColorPath()));
        std::set<uint32_t> regions;
        int bare = 0;
        for (int y = 1; y < colors.height; ++y) {
            // Both loops start at 1 because each pixel is compared with the one before it in its
            // row and in its column.
            for (int x = 1; x < colors.width; ++x) {
                const Rgba color = colors.At(x, y);
                // Inside a region nothing happens. In a row of colours a a b, with the row before
                // it the same, only the b gets past this line, and the line drawing must be fully
                // opaque there.
                if (color == colors.At(x - 1, y) && color == colors.At(x, y - 1)) continue;
                regions.insert(std::bit_cast<uint32_t>(color));
                bare += lines.At(x, y).a < 255;
            }
        }
        EXPECT_EQ(bare, 0) << number;
        // Regions are told apart by colour alone, so two separate patches of one colour count as
        // one.
        EXPECT_THAT(regions.size(), testing::AllOf(testing::Ge(15u), testing::Le(40u))) << number;
    }
}

TEST_F(ColouringPageTest, AStrokeShowsWithinFourFramesAndQuittingKeepsIt) {
    OpenPage();
    Tap(OnPixel(300, 40));
    EXPECT_TRUE(IsBlank()) << "a tap paints nothing";
    Press(OnPixel(300, 40));
    MoveTo(OnPixel(360, 40));
    Frames(2);
    // The stroke runs along row 40, so this pixel, eight rows off, also needs the brush to have
    // some width.
    EXPECT_EQ(Brush().paintTexture()->Pixels().At(320, 32), kRed);
    MoveTo(OnPixel(700, 40));
    // The finger is still down here. Pixel 680 was reached only by the last move, so quitting
    // itself has to keep an unfinished stroke.
    Restart();
    OpenPage();
    EXPECT_EQ(Brush().paintTexture()->Pixels().At(680, 32), kRed);
}

TEST_F(ColouringPageTest, EachStrokeAndEachClearedCanvasOutlivesAKill) {
    OpenPage();
    Press(OnPixel(300, 40));
    MoveTo(OnPixel(700, 40));
    Release();
    PlayOnTheWall(0.5f);
    // This stroke was released first, so what the reopened page shows must come from a save made
    // while the page was still running.
    KillAndRestart();
    OpenPage();
    EXPECT_EQ(Brush().paintTexture()->Pixels().At(680, 32), kRed) << "a stroke ended before the kill";
    DrawManager::Instance->uiController->OnClickReset();
    Play(1.6f);
    // The reset asks first, and the canvas is cleared by way of the alert's yes button, tapped
    // once the alert has had time to open.
    Tap(GameAlert::Instance->btnYes->Owner().Position());
    Play(1.2f);
    // Asserted before the kill: otherwise a reset that never happened would look like a cleared
    // canvas that was not stored.
    ASSERT_TRUE(IsBlank());
    PlayOnTheWall(0.5f);
    KillAndRestart();
    OpenPage();
    EXPECT_TRUE(IsBlank()) << "a canvas cleared before the kill";
}

TEST_F(ColouringPageTest, APaintingThatTheDiskRefusedIsWrittenOnceThereIsRoom) {
    OpenPage();
    Press(OnPixel(300, 40));
    MoveTo(OnPixel(700, 40));
    Release();
    Frames(4);
    {
        // The disk is full only until the closing brace. Inside, the reopened page must show the
        // stroke although its save was refused.
        const FullDisk full;
        DrawManager::Instance->SavePaint();
        PlayOnTheWall(1.5f);
        OpenPage();
        EXPECT_EQ(Brush().paintTexture()->Pixels().At(680, 32), kRed) << "shown again while the disk is full";
    }
    // The test does not call SavePaint again, so the file read below has to come from a write that
    // was tried anew without being asked for.
    PlayOnTheWall(1.5f);
    EXPECT_EQ(Bitmap::ReadPng(ColouringPicture{}.PaintingFile()).At(680, 32), kRed);
}

TEST_F(ColouringPageTest, APaintingThatCannotBeUsedIsSetAside) {
    const std::string small = Bitmap(8, 8, kRed).EncodePng();
    // As large as the disk says, and larger than memory: its header is read, not the whole.
    const std::string huge = Bitmap(1024, 1024, kRed).EncodePng();
    // The length 18 is passed because the bytes contain zeros, and a string built from the literal
    // alone would end at the first of them.
    const std::string beyond = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\x01\0\0\0\x01\0\0\x08\x06", 18);
    for (const auto& [bytes, size] : {std::pair{std::string("no picture"), 0}, {small, 0}, {huge, 64}, {beyond, 0}}) {
        const std::filesystem::path file = ColouringPicture{}.PaintingFile();
        ASSERT_TRUE(WriteFileSafely(file, bytes));
        // The size is in units of 2^30 bytes, so 64 makes a file of 68719476736 bytes, and 0
        // leaves it as written. The cast comes before the shift because the result does not fit a
        // 32-bit int.
        if (size) std::filesystem::resize_file(file, static_cast<uintmax_t>(size) << 30);
        OpenPage();
        EXPECT_TRUE(DrawManager::Instance->paintCanvas->isInited()) << bytes.size();
        EXPECT_TRUE(IsBlank());
        EXPECT_FALSE(std::filesystem::exists(file));
        // Clears away the file that was set aside, so that every round starts from the same
        // folder.
        std::filesystem::remove(file.string() + ".damaged-1");
    }
}

TEST_F(ColouringPageTest, APaintingOfAnotherSizeShowsNeitherOnTheMapNorOnTheWall) {
    // The page sets it aside and opens blank, so the map and the wall must not promise it.
    ASSERT_TRUE(WriteFileSafely(ColouringPicture{}.PaintingFile(), Bitmap(8, 8, kRed).EncodePng()));
    LoadScene(scene::kMap);
    Play(4);
    EXPECT_FALSE(MapManager::Instance->drawMaterials.front()->GetTexture("_DrawTex"));
    // Works on a clone, so that the textures set by ShowOn do not stay on the loaded material.
    const Asset<Material> wall = Material::Load("colouring-picture")->Clone();
    ColouringPicture{}.ShowOn(*wall);
    // The line texture shows that ShowOn did its work, so the absent painting below is a refusal
    // and not a call without effect.
    EXPECT_TRUE(wall->GetTexture("_LineTex"));
    EXPECT_FALSE(wall->GetTexture("_DrawTex"));
}

TEST_F(ColouringPageTest, AMissingPictureLeadsBackToAnOpenMap) {
    LoadScene(scene::kMap);
    GlobalManager::Instance().currentLevel = 7;
    Loading::ShowLoading(scene::kDrawPage);
    Play(4);
    EXPECT_TRUE(Scenes::IsLoaded(scene::kMap));
    // The map being loaded is not enough: a loading overlay still in place would cover it.
    EXPECT_FALSE(Loading::current);
}

TEST_F(ColouringPageTest, ATappedPictureOnTheMapGrowsByHalfOnEveryShapeOfScreen) {
    for (const Vec2& size : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{1200, 1600}}) {
        setup.screenSize = size;
        // The new screen size is set before the restart so that the map is laid out for it from
        // the beginning.
        Restart();
        LoadScene(scene::kMap);
        Play(4);
        const Ref<Object> item = ShownPicture();
        ASSERT_TRUE(item);
        const float before = item->LocalScale().x;
        Tap(OnPicture(item));
        float most = before;
        // The picture goes away when the map gives way to the page, which empties the reference
        // and ends the loop. The largest scale is kept along the way, as the last one need not be
        // the peak.
        for (int frame = 0; frame < 240 && item; ++frame) {
            most = std::max(most, item->LocalScale().x);
            Frames();
        }
        // A ratio is compared because the scale at rest may differ from one screen shape to
        // another.
        EXPECT_NEAR(most / before, 1.5f, 0.001f) << size.x << " x " << size.y;
    }
}

// A tap on the picture opens it as the select button does, and the book and the wall remember it alike.
TEST_F(ColouringPageTest, APictureTappedOnTheMapIsTheOneThatTheMapAndTheWallShowNext) {
    LoadScene(scene::kMap);
    Play(4);
    // Two steps on from Picture1 lead to Picture3; the pause lets each step finish before the next
    // tap.
    for (int step = 0; step < 2; ++step) {
        Tap(Scenes::Find("Next")->Position());
        Play(0.3f);
    }
    ASSERT_EQ(ShownPicture()->name, "Picture3");
    Tap(OnPicture(ShownPicture()));
    Play(8);
    ASSERT_TRUE(Scenes::IsLoaded(scene::kDrawPage));
    EXPECT_EQ(GlobalManager::Instance().currentItemIndex, 3);
    EXPECT_EQ(DrawPaintingClick::Selected().number, 3) << "the wall";
    LoadScene(scene::kMap);
    Play(4);
    EXPECT_EQ(ShownPicture()->name, "Picture3") << "the map, the next time";
}

// A small finger rests on the picture a while before it lifts: that opens it too, as it does any button.
TEST_F(ColouringPageTest, ASlowPressOnTheMapsPictureOpensIt) {
    LoadScene(scene::kMap);
    Play(4);
    ASSERT_TRUE(ShownPicture());
    Press(OnPicture(ShownPicture()));
    Play(1.2f);
    Release();
    Play(8);
    EXPECT_TRUE(Scenes::IsLoaded(scene::kDrawPage));
}

// A choice beyond the book's pictures is its nearest picture, on the wall as on the map; only rubbish is the first.
TEST_F(ColouringPageTest, TheWallAndTheMapShowTheNearestPictureToAStoredOne) {
    // The stored text is a level and an index from 0, while numbers start at 1: "1_4" is picture
    // 5. An index past the end becomes 9, as for "1_12", and a level other than 1 becomes 1 with
    // its index kept, so "7_4" is 5 as well. Text without a usable index gives 1.
    for (const auto& [stored, number] : std::map<std::string, int>{{"1_4", 5},
                                                                   {"1_8", 9},
                                                                   {"1_9", 9},
                                                                   {"1_12", 9},
                                                                   {"7_0", 1},
                                                                   {"7_4", 5},
                                                                   {"0_2", 3},
                                                                   {"x", 1},
                                                                   {"1_", 1},
                                                                   {"1_-3", 1}}) {
        Prefs().SetString(kDrawPaintingSelected, stored);
        const ColouringPicture picture = DrawPaintingClick::Selected();
        EXPECT_EQ(picture.level, 1) << stored;
        EXPECT_EQ(picture.number, number) << stored;
    }
    for (const auto& [stored, shown] :
         std::map<int, std::string>{{2, "Picture3"}, {12, "Picture9"}, {-3, "Picture1"}}) {
        // The map keeps its own choice as a plain index from 0: 2 shows Picture3, 12 is held to
        // Picture9 and -3 to Picture1.
        Prefs().SetInt("DrawPainting1", stored);
        LoadScene(scene::kMap);
        Play(0.5f);
        const auto& items = MapManager::Instance->Owner().Children();
        const auto item = std::ranges::find_if(items, [](const Ref<Object>& child) { return child->IsActive(); });
        ASSERT_NE(item, items.end()) << stored;
        EXPECT_EQ((*item)->name, shown) << stored;
    }
}

TEST_F(ColouringPageTest, ANativeAlertAnswersOnlyOnceItIsOpen) {
    using Tervan::Framework::NativeAlert;
    std::vector<int> answers;
    const Ref<NativeAlert> alert = NativeAlert::Create("Hello", "", 1, [&](int flag) { answers.push_back(flag); });
    Play(0.6f);
    // This tap comes too early, 0.6 s after the alert was made: it neither answers nor closes it.
    // The same tap a second later does both, and the single entry in answers shows that the first
    // was dropped and not merely delayed.
    Tap(alert->btn2Text->Owner().Position());
    Play(1);
    EXPECT_EQ(NativeAlert::Count(), 1);
    EXPECT_EQ(alert->btn2Text->text, "CLOSE");
    Tap(alert->btn2Text->Owner().Position());
    Play(1);
    EXPECT_EQ(answers, std::vector{1});
    EXPECT_EQ(NativeAlert::Count(), 0);
}

}  // namespace
}  // namespace nuvi
