#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scheduler.h"
#include "platform/tween/tween.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

constexpr Vec2 kScreen{540, 960};

/// A plain rectangle of pixels from its bottom left.
std::array<Vertex, 4> Quad(Rect box, Rgba color) {
    return {Vertex{{box.min, 0}, {0, 0}, color}, Vertex{{box.max.x, box.min.y, 0}, {1, 0}, color},
            Vertex{{box.max, 0}, {1, 1}, color}, Vertex{{box.min.x, box.max.y, 0}, {0, 1}, color}};
}

/// The look of a frame of a backdrop and these rectangles, in order.
DrawList::Look LookOf(const std::vector<std::pair<Rect, Rgba>>& quads, Color clear = {0, 0, 0, 1}) {
    DrawList list;
    list.BeginPass({glm::ortho(0.0f, kScreen.x, 0.0f, kScreen.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, kScreen,
                    nullptr, clear});
    list.AddQuads({}, Quad({{0, 0}, kScreen}, {40, 80, 120, 255}));
    for (const auto& [box, color] : quads) list.AddQuads({}, Quad(box, color));
    return list.TakeLook();
}

bool Covers(const std::vector<PixelRect>& parts, Vec2 point) {
    return std::ranges::any_of(parts, [&](const PixelRect& part) {
        return point.x >= part.x && point.x < part.x + part.width && point.y >= part.y &&
               point.y < part.y + part.height;
    });
}

struct Changes : RunTest {};

TEST_F(Changes, AreNoneForTheSameFrameAndLieAroundWhatMovedOrChangedItsOrder) {
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 160};
    const Rect small{{10, 10}, {40, 40}}, moved{{300, 600}, {330, 630}}, overlapping{{20, 20}, {60, 60}};
    const DrawList::Look before = LookOf({{small, red}, {overlapping, green}});
    EXPECT_THAT(DrawList::Changes(before, LookOf({{small, red}, {overlapping, green}})), testing::IsEmpty());

    const std::vector<PixelRect> move = DrawList::Changes(before, LookOf({{moved, red}, {overlapping, green}}));
    EXPECT_TRUE(Covers(move, small.Center()));
    EXPECT_TRUE(Covers(move, moved.Center()));
    EXPECT_FALSE(Covers(move, {200, 300}));
    EXPECT_FALSE(Covers(move, {500, 900}));

    // The same pictures, drawn in the other order, differ where they overlap.
    const std::vector<PixelRect> swapped = DrawList::Changes(before, LookOf({{overlapping, green}, {small, red}}));
    EXPECT_TRUE(Covers(swapped, {30, 30}));
    EXPECT_FALSE(Covers(swapped, {500, 900}));

    const std::vector<PixelRect> recoloured =
        DrawList::Changes(before, LookOf({{small, {255, 0, 0, 254}}, {overlapping, green}}));
    EXPECT_TRUE(Covers(recoloured, small.Center()));
    EXPECT_FALSE(Covers(recoloured, {500, 900}));

    const PixelRect whole{0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
    EXPECT_THAT(DrawList::Changes(before, LookOf({{small, red}, {overlapping, green}}, {1, 1, 1, 1})),
                testing::ElementsAre(whole));
}

struct DrawingInParts : RunTest {
    Display display{{.offscreen = true}};

    DrawingInParts() {
        setup.display = &display;
        Restart();
    }
    ~DrawingInParts() override { Quit(); }

    /// Draws the frame as it stands: gives the parts drawn, and checks that the frame equals it drawn whole.
    std::vector<PixelRect> DrawAndCompare() {
        Use<Graphics>().DrawFrame();
        std::vector<PixelRect> parts = display.DrawnParts();
        const Bitmap drawn = display.ReadFrame();
        display.Draw(Use<Graphics>().LastDrawList(), UnreadPages::Wait, Redraw::Whole);
        EXPECT_TRUE(drawn.pixels == display.ReadFrame().pixels);
        return parts;
    }
};

TEST_F(DrawingInParts, AStillFrameDrawsNothingAndOneThatChangesALittleDrawsThatAsAWholeFrameWould) {
    Make(R"(children:
  - {at: [0, 0, -10], Camera: {background: "#234"}}
  - {SpriteRenderer: {sprite: drawing/parts/star, color: '#0f0'}}
  - {name: Mover, at: [-3, -6], SpriteRenderer: {sprite: drawing/parts/star, color: '#f80'}}
  - {at: [3, 6], SpriteRenderer: {sprite: drawing/parts/star, color: '#fff'}}
)");
    const Vec2 size = display.ViewportSize();
    const PixelRect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    EXPECT_THAT(DrawAndCompare(), testing::ElementsAre(whole));
    Frames(2);
    EXPECT_THAT(DrawAndCompare(), testing::IsEmpty());

    // It moves over the star in the middle, which is drawn again under it.
    Scenes::Find("Mover")->SetPosition({-1, -1, 0});
    const std::vector<PixelRect> parts = DrawAndCompare();
    ASSERT_FALSE(parts.empty());
    EXPECT_NE(parts.front(), whole);
    int64_t area = 0;
    for (const PixelRect& part : parts) area += int64_t{part.width} * part.height;
    EXPECT_LT(area, int64_t{whole.width} * whole.height / 4);
}

TEST_F(DrawingInParts, AFigureThatMovesIsDrawnOverAPictureOfWhatStandsUnderItUntilThatChanges) {
    Make(R"(children:
  - {at: [0, 0, -10], Camera: {background: "#234"}}
  - {at: [0, 1], SpriteRenderer: {sprite: drawing/parts/star, size: [10, 10], color: '#0f0'}}
  - {name: Under, at: [0, 1], SpriteRenderer: {sprite: drawing/parts/star, size: [9, 9], color: '#f80'}}
  - {at: [0, 2], SpriteRenderer: {sprite: drawing/parts/star, size: [7, 7], color: '#88f'}}
  - {name: Gone, at: [0, 2], SpriteRenderer: {sprite: drawing/parts/star, size: [6, 6], color: '#ff0'}}
  - name: Worm
    at: [0, -1]
    SkinnedMesh: {sprite: drawing/parts/worm, pivot: [100, 580], bones: [Neck], order: 1}
    children: [{name: Neck, at: [0, 2.5]}]
  - {name: Over, at: [0.5, 1], SpriteRenderer: {sprite: drawing/parts/star, color: '#fff', order: 2}}
)");
    Object& neck = *Scenes::Find("Neck");
    float turn = 0;
    const auto breathe = [&] { neck.SetRotation(glm::angleAxis(glm::radians(turn += 7), Vec3{0, 0, 1})); };
    DrawAndCompare();
    // The picture is kept once the figure has moved in two frames running, and serves the frames after.
    for (int frame = 0; frame < 4; ++frame) {
        breathe();
        EXPECT_THAT(DrawAndCompare(), testing::Not(testing::IsEmpty()));
    }
    const int kept = display.PicturesKept();
    EXPECT_EQ(kept, 1);
    int over = display.PartsOverKept();
    EXPECT_GT(over, 0);
    // What lies over her may change with her; what lies under her changes the picture.
    Scenes::Find("Over")->SetPosition({0.7f, 1.1f, 0});
    breathe();
    DrawAndCompare();
    EXPECT_GT(display.PartsOverKept(), over);
    // It is drawn again at most every 30 frames drawn in parts.
    constexpr int kFramesToKeepAgain = 30;
    Scenes::Find("Under")->Get<SpriteRenderer>()->color = Color{1, 0, 0, 1};
    for (int frame = 0; frame < kFramesToKeepAgain; ++frame) {
        breathe();
        DrawAndCompare();
    }
    EXPECT_EQ(display.PicturesKept(), kept + 1);
    // A layer that goes from under her is a change there too.
    Scenes::Find("Gone")->SetActive(false);
    for (int frame = 0; frame < kFramesToKeepAgain; ++frame) {
        breathe();
        DrawAndCompare();
    }
    EXPECT_EQ(display.PicturesKept(), kept + 2);
    over = display.PartsOverKept();
    breathe();
    DrawAndCompare();
    EXPECT_GT(display.PartsOverKept(), over);
}

TEST(UnshownParts, TheWindowIsShownWholeAfterItWasLostAndThenOnlyTheParts) {
    const PixelRect screen{0, 0, 540, 960}, star{10, 20, 30, 40}, cloud{200, 300, 50, 60};
    UnshownParts unshown;
    // The first frame is shown whole, however little it drew.
    unshown.Drawn({star}, screen);
    EXPECT_THAT(unshown.Take(), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(unshown.Take(), std::nullopt);
    // Frames that drew parts show them all, but none that drew nothing.
    unshown.Drawn({star}, screen);
    unshown.Drawn({}, screen);
    unshown.Drawn({cloud}, screen);
    EXPECT_THAT(unshown.Take(), testing::Optional(testing::ElementsAre(star, cloud)));
    unshown.Drawn({}, screen);
    EXPECT_EQ(unshown.Take(), std::nullopt);
    // A window uncovered or resized is shown whole once, and then the parts again.
    unshown.Lost();
    EXPECT_THAT(unshown.Take(), testing::Optional(testing::IsEmpty()));
    unshown.Drawn({cloud}, screen);
    EXPECT_THAT(unshown.Take(), testing::Optional(testing::ElementsAre(cloud)));
    unshown.Drawn({star}, screen);
    unshown.Drawn({screen}, screen);
    EXPECT_THAT(unshown.Take(), testing::Optional(testing::IsEmpty()));
}

TEST(JoinRects, JoinsWhatLiesNearWhileItCostsLittleAndKeepsFarOnesApartUnlessTooMany) {
    const PixelRect left{0, 0, 10, 10}, besideIt{12, 0, 10, 10}, far{400, 800, 10, 10};
    std::vector<PixelRect> rects{left, far, besideIt};
    JoinRects(rects, 100);
    EXPECT_THAT(rects, testing::UnorderedElementsAre(PixelRect{0, 0, 22, 10}, far));
    JoinRects(rects, 100, 1);
    EXPECT_THAT(rects, testing::ElementsAre(PixelRect{0, 0, 410, 810}));
    std::vector<PixelRect> none;
    JoinRects(none, 100);
    EXPECT_THAT(none, testing::IsEmpty());
}

Sequence WaitFor(float seconds) { co_await Seconds(seconds); }

Sequence WatchFrames(const bool* stop) {
    while (!*stop) co_await NextFrame();
}

struct Due : RunTest {};

TEST_F(Due, ATimedWaitOrATweenIsDueOnTimeAndAWatchFollowsTheFrames) {
    Frames(1);
    EXPECT_EQ(run->SecondsToDue(), System::kNever);
    Use<Scheduler>().Start(WaitFor(2));
    EXPECT_NEAR(run->SecondsToDue(), 2, 1e-3);
    Time::SetScale(0.5f);
    Frames(1);
    EXPECT_NEAR(run->SecondsToDue(), (2 - 0.5 / 60) / 0.5, 1e-3);
    Time::SetScale(1);

    // A sequence that has just begun to wait for a frame is due at the next one; one that waits frame after frame is
    // not, and follows the frames that come.
    bool stop = false;
    Use<Scheduler>().Start(WatchFrames(&stop));
    EXPECT_EQ(run->SecondsToDue(), 0);
    Frames(2);
    EXPECT_GT(run->SecondsToDue(), 1);

    const Ref<Object> thing = Object::Create("Thing");
    tween::Move(thing, Axis::X, 4, 1).Delay(0.5f);
    EXPECT_NEAR(run->SecondsToDue(), 0.5, 1e-3);
    Play(0.6f);
    EXPECT_EQ(run->SecondsToDue(), 0);
    Play(1);
    EXPECT_GT(run->SecondsToDue(), 0);
    stop = true;
    Frames(1);
}

}  // namespace
}  // namespace nuvi
