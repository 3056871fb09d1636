#include <thread>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/painting.h"
#include "platform/render/shapes.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/text/world_text.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

struct Drawing : RunTest {
    Display display;

    explicit Drawing(const DisplayOptions& options = {.offscreen = true}) : display(options) {
        setup.display = &display;
        Restart();
    }
    ~Drawing() override { Quit(); }

    static Rgba Seen(Vec3 world) { return Use<Graphics>().Screenshot().Sample(Camera::Main()->WorldToViewport(world)); }

    /// Makes the scene, draws, adds a green star whose page is not read yet and draws again: gives whether that
    /// frame stood. A small page may be read before the frame looks for it, so the run begins again, with the page
    /// unread, up to three times.
    bool ANewPageHoldsTheFrame(const std::function<void()>& makeScene) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) Restart();
            makeScene();
            Use<Graphics>().DrawFrame(UnreadPages::HoldFrame);
            Make("{SpriteRenderer: {sprite: drawing/parts/star, color: '#0f0'}}");
            Use<Graphics>().DrawFrame(UnreadPages::HoldFrame);
            if (display.FrameHeld()) return true;
        }
        return false;
    }

    /// Draws a red box with sharp edges, turned so that its sides are slanted, over black: gives how many pixels are
    /// partly the one and partly the other, darker than any shade of its face.
    int BlendedEdgePixels() {
        Make(R"(children:
  - {at: [0, 0, -10], Camera: {background: "#000"}}
  - {turn: [0, 0, 30], MeshRenderer: {shapes: [{box: [4, 4, 1], round: 0, color: "#f00"}]}}
)");
        int blended = 0;
        for (const Rgba seen : Use<Graphics>().Screenshot().pixels) blended += seen.r > 8 && seen.r < 200;
        return blended;
    }
};

/// Where meshes are multisampled, here even in software.
struct SmoothDrawing : Drawing {
    SmoothDrawing() : Drawing({.offscreen = true, .multisampleInSoftware = true}) {}
};

TEST(SoftwareRenderer, IsKnownByItsName) {
    for (const auto& [name, software] : {std::pair{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                         {"softpipe", true},
                                         {"Google SwiftShader", true},
                                         {"Mali-G78", false},
                                         {"Adreno (TM) 650", false},
                                         {"", false}})
        EXPECT_EQ(IsSoftwareRenderer(name), software) << name;
}

// A software renderer draws a mesh's outline in whole pixels, unless asked to multisample; others multisample.
TEST_F(Drawing, MeshesAreMultisampledUnlessTheRendererIsASoftwareOne) {
    EXPECT_EQ(display.Multisamples(), !IsSoftwareRenderer(display.RendererName()));
    EXPECT_EQ(BlendedEdgePixels() > 0, display.Multisamples());
}

TEST_F(SmoothDrawing, MeshesAreMultisampledWhenAsked) {
    EXPECT_TRUE(display.Multisamples());
    EXPECT_GT(BlendedEdgePixels(), 40);
}

TEST_F(Drawing, GroupsOrdersMasksAndLayersDecideWhatIsSeen) {
    WriteContent(
        "templates/patch.yaml",
        "params: {color: ~, order: 0}\nSpriteRenderer: {sprite: drawing/parts/star, color: $color, order: $order}");
    const Ref<Object> scene = Make(R"(children:
  - {at: [0, 0, -10], Camera: {background: "#000", layers: Default}}
  - {SortingGroup: {order: 1}, children: [{use: patch, with: {color: "#f00", order: 9}}]}
  - {name: Green, use: patch, with: {color: "#0f0", order: 2}}
  - {use: patch, with: {color: "#fff", order: 99}, layer: Unseen}
  - {name: Hole, at: [3, 0], scale: 0.3, SpriteMask: drawing/parts/star}
  - {at: [3, 0], scale: 2, use: patch, with: {color: "#00f"}, SpriteRenderer: {mask: Hole, maskOutside: true}}
)");
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Seen({3, 0, 0}), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Seen({3.8f, 0, 0}), (Rgba{0, 0, 255, 255}));
    scene->Find("Green")->SetActive(false);
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{255, 0, 0, 255}));
}

TEST_F(Drawing, EveryScreenShowsTheWholeLayout) {
    for (const char* lens : {"{}", "{orthographic: false, fieldOfView: 51.282}"}) {
        const Ref<Camera> camera = Make(fmt::format("{{at: [0, 0, -20], Camera: {}}}", lens))->Get<Camera>();
        for (const auto& [screen, corner] :
             {std::pair<Vec2, Vec2>{{540, 960}, {5.4f, 9.6f}}, {{720, 960}, {7.2f, 9.6f}}, {{432, 960}, {5.4f, 12}}}) {
            Screen::SetSize(screen);
            EXPECT_LT(glm::distance(Vec2{camera->ScreenToWorld(screen, 20)}, corner), 0.01f);
            EXPECT_LT(glm::distance(Vec2{camera->WorldToScreen({corner, 0})}, screen), 0.5f);
        }
    }
}

TEST_F(Drawing, AGameFrameStandsWhileANewPageIsReadAside) {
    const auto camera = [this] { Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})"); };
    camera();
    const auto centre = [this] { return display.ReadFrame().Sample(Camera::Main()->WorldToViewport({0, 0, 0})); };
    Make("{SpriteRenderer: {sprite: drawing/parts/star, color: '#0f0'}}");
    Use<Graphics>().DrawFrame(UnreadPages::HoldFrame);
    EXPECT_FALSE(display.FrameHeld()) << "the first frame has none before it to stand";
    Restart();
    ASSERT_TRUE(ANewPageHoldsTheFrame(camera));
    Graphics& graphics = Use<Graphics>();
    EXPECT_EQ(centre(), (Rgba{0, 0, 0, 255}));
    for (int frame = 0; display.FrameHeld() && frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        graphics.DrawFrame(UnreadPages::HoldFrame);
    }
    EXPECT_FALSE(display.FrameHeld());
    EXPECT_EQ(centre(), (Rgba{0, 255, 0, 255}));
}

TEST_F(Drawing, AFrameWithACameraTargetAlsoStandsWhileANewPageIsReadAside) {
    ASSERT_TRUE(ANewPageHoldsTheFrame([this] {
        Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
        Make("{at: [0, 0, -10], Camera: {orthographicSize: 2, targetSize: 64, background: clear}}");
    }));
    Graphics& graphics = Use<Graphics>();
    for (int frame = 0; display.FrameHeld() && frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        graphics.DrawFrame(UnreadPages::HoldFrame);
    }
    EXPECT_EQ(display.ReadFrame().Sample(Camera::Main()->WorldToViewport({0, 0, 0})), (Rgba{0, 255, 0, 255}));
}

/// Also one that GL holds halved, as it is never seen large.
TEST_F(Drawing, ALargePictureMadeInTheGameReachesGlOverSeveralFramesWhileTheLastStands) {
    Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
    Graphics& graphics = Use<Graphics>();
    graphics.DrawFrame(UnreadPages::HoldFrame);
    const Ref<SpriteRenderer> renderer = Make("{SpriteRenderer: {}}")->Get<SpriteRenderer>();
    const auto seen = [this](float y) {
        return display.ReadFrame().Sample(Camera::Main()->WorldToViewport({0, y, 0}));
    };
    for (const Vec2& seenSize : {Vec2{0}, Vec2{600}}) {
        // Green below and blue above, so that a part left unsent shows.
        Bitmap pixels(2048, 2048, Rgba{0, 255, 0, 255});
        std::fill(pixels.pixels.begin() + pixels.pixels.size() / 2, pixels.pixels.end(), Rgba{0, 0, 255, 255});
        const auto texture = std::make_shared<Texture>(std::move(pixels));
        texture->seenSize = seenSize;
        renderer->sprite = Sprite::Make(texture);
        renderer->sprite->pixelsPerUnit = 200;
        renderer->Owner().SetActive(false);
        graphics.DrawFrame(UnreadPages::HoldFrame);
        renderer->Owner().SetActive(true);
        int held = 0;
        for (graphics.DrawFrame(UnreadPages::HoldFrame); display.FrameHeld() && held < 20; ++held) {
            EXPECT_EQ(seen(0), (Rgba{0, 0, 0, 255}));
            graphics.DrawFrame(UnreadPages::HoldFrame);
        }
        EXPECT_GT(held, 1) << seenSize.x;
        EXPECT_LT(held, 20);
        EXPECT_EQ(seen(-1), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(seen(1), (Rgba{0, 0, 255, 255}));
    }
}

/// Pictures with smaller levels, which are sent whole: two that each fit a frame's share but not both, and one past the
/// share with a small one after it. The second comes with the next frame, which shows them together.
TEST_F(Drawing, PicturesMadeInTheGameShareWhatAFrameSendsAndTheRestWaitForTheNext) {
    Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
    Graphics& graphics = Use<Graphics>();
    graphics.DrawFrame(UnreadPages::HoldFrame);
    const auto seen = [this](float x) {
        return display.ReadFrame().Sample(Camera::Main()->WorldToViewport({x, 0, 0}));
    };
    for (const glm::ivec2& firstSize : {glm::ivec2{1024, 1024}, glm::ivec2{2048, 1024}}) {
        std::vector<Ref<Object>> pictures;
        for (const auto& [color, x, size] : {std::tuple{Rgba{255, 0, 0, 255}, -2.0f, firstSize},
                                             std::tuple{Rgba{0, 0, 255, 255}, 2.0f, glm::ivec2{1024, 1024}}}) {
            const auto texture = std::make_shared<Texture>(Bitmap(size.x, size.y, color));
            texture->mipmaps = true;
            const Ref<Object> picture = Make("{SpriteRenderer: {}}");
            picture->Get<SpriteRenderer>()->sprite = Sprite::Make(texture);
            picture->Get<SpriteRenderer>()->sprite->pixelsPerUnit = 600;
            picture->SetPosition({x, 0, 0});
            picture->SetActive(false);
            pictures.push_back(picture);
        }
        graphics.DrawFrame(UnreadPages::HoldFrame);
        for (const Ref<Object>& picture : pictures) picture->SetActive(true);
        graphics.DrawFrame(UnreadPages::HoldFrame);
        EXPECT_TRUE(display.FrameHeld()) << firstSize.x;
        EXPECT_EQ(seen(-2), (Rgba{0, 0, 0, 255})) << firstSize.x;
        graphics.DrawFrame(UnreadPages::HoldFrame);
        EXPECT_FALSE(display.FrameHeld()) << firstSize.x;
        EXPECT_EQ(seen(-2), (Rgba{255, 0, 0, 255})) << firstSize.x;
        EXPECT_EQ(seen(2), (Rgba{0, 0, 255, 255})) << firstSize.x;
        for (const Ref<Object>& picture : pictures) picture->SetActive(false);
    }
}

TEST_F(Drawing, ShadersAreWarmedAfterTheFirstFrameAndLeaveTheFramesAsTheyWere) {
    Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
    Make("{SpriteRenderer: {sprite: drawing/parts/star, color: '#0f0'}}");
    Graphics& graphics = Use<Graphics>();
    Graphics::WarmShaders();
    const size_t variants = display.Unwarmed();
    EXPECT_GT(variants, 10u);
    graphics.DrawFrame();
    EXPECT_EQ(display.Unwarmed(), variants) << "the first picture waits for none";
    for (int frame = 0; display.Unwarmed() > 0 && frame < 200; ++frame) graphics.DrawFrame();
    EXPECT_EQ(display.Unwarmed(), 0u);
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{0, 255, 0, 255}));

    // A material's variants for a slot that a picture made in the game will fill, masked and not.
    WriteContent("shaders/layered.frag",
                 "slot Layer;\nvec4 Shade() { return Over(Layer(place), Picture()) * tint; }\n");
    Graphics::WarmSlot(Material(Shader::Load("layered")), "Layer");
    EXPECT_EQ(display.Unwarmed(), 2u);
    for (int frame = 0; display.Unwarmed() > 0 && frame < 20; ++frame) graphics.DrawFrame();
    EXPECT_EQ(display.Unwarmed(), 0u);
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{0, 255, 0, 255}));
}

TEST_F(Drawing, APageReadSoonShowsOnTheFirstFrameThatDrawsIt) {
    Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
    Graphics& graphics = Use<Graphics>();
    graphics.DrawFrame(UnreadPages::HoldFrame);
    const Ref<Object> star = Make("{SpriteRenderer: {sprite: drawing/parts/star, color: '#0f0'}}");
    star->SetActive(false);
    Graphics::ReadSoon({star}, {});
    const size_t before = display.TextureBytes();
    for (int frame = 0; display.TextureBytes() == before && frame < 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        graphics.DrawFrame(UnreadPages::HoldFrame);
    }
    star->SetActive(true);
    graphics.DrawFrame(UnreadPages::HoldFrame);
    EXPECT_FALSE(display.FrameHeld());
    EXPECT_EQ(display.ReadFrame().Sample(Camera::Main()->WorldToViewport({0, 0, 0})), (Rgba{0, 255, 0, 255}));
}

TEST_F(Drawing, ACameraWithATargetCanBeReadBack) {
    const Ref<Camera> camera =
        Make("{at: [0, 0, -10], Camera: {orthographicSize: 2, targetSize: 64, background: clear}}")->Get<Camera>();
    Make("{at: [0, 1], scale: 0.5, SpriteRenderer: drawing/parts/star}");
    const Bitmap picture = camera->Photograph();
    EXPECT_EQ(picture.Sample({0.5f, 0.75f}).a, 255);
    EXPECT_EQ(picture.Sample({0.5f, 0.25f}).a, 0);
    EXPECT_EQ(Bitmap::DecodePng(picture.EncodePng()), picture);
}

TEST_F(Drawing, PaintLandsUnderTheFingerOnABentMeshAndOnlyInsideItsMask) {
    LoadScene("GalleryDrawing");
    const Ref<Object> neck = Scenes::Find("Neck");
    Play(1);
    Time::SetScale(0);
    Frames(2);
    const Vec3 tip = neck->ToWorld({0, 2.2f, 0});
    const Vec3 foot = Scenes::Find("Worm")->ToWorld({0, 0.8f, 0});
    const Rgba bare = Seen(foot);
    for (const Vec3& point : {tip, foot}) {
        Press(Camera::Main()->WorldToScreen(point));
        Frames(10);
        Release();
    }
    EXPECT_GT(Seen(tip).b, Seen(tip).r + 100);
    EXPECT_EQ(Seen(foot), bare);
}

TEST_F(Drawing, ABlankMadeAsideServesOnlyTheLayerItWasMadeFor) {
    LoadScene("GalleryDrawing");
    PaintableTexture& layer = *Scenes::Find("Worm")->Get<PaintableTexture>();
    Material& material = *layer.Get<Surface>()->material;
    constexpr Rgba kRed{255, 0, 0, 255};
    const auto made = [&](const std::function<void()>& meanwhile) {
        material.SetTexture(layer.slot, nullptr);
        layer.size = {100, 300};
        layer.MakeBlankAside();
        meanwhile();
        return layer.GetTexture().Pixels();
    };
    const Bitmap blank = made([] {});
    EXPECT_EQ(blank.Bounds(), (PixelRect{0, 0, 100, 300}));
    EXPECT_EQ(blank.At(50, 150), Rgba{});
    EXPECT_EQ(made([&] { layer.SetPixels(Bitmap(100, 300, kRed)); }).At(50, 150), kRed);
    EXPECT_EQ(made([&] { layer.size = {64, 32}; }).Bounds(), (PixelRect{0, 0, 64, 32}));
}

/// A figure leaves out the cells of its grid that lie beyond the reach of any pixel it may show, which changes
/// nothing that is seen; a slot that may show beyond its sheet counts once its picture is known, one atop it never.
TEST_F(Drawing, AFigureLeavesOutOnlyTheCellsThatShowNothing) {
    LoadScene("GalleryDrawing");
    Time::SetScale(0);
    SkinnedMesh& worm = *Scenes::Find("Worm")->Get<SkinnedMesh>();
    Material& material = *worm.material;
    constexpr Rgba kInk{255, 255, 255, 255};
    // The worm's sheet, of the same size, with pixels only in a band down the middle: its grid has 8 x 24 cells.
    const auto sheet = [&](const std::string& name, PixelRect band, Rgba speck = {}) {
        Bitmap pixels(200, 600);
        for (int y = band.y; y < band.y + band.height; ++y) std::fill_n(&pixels.At(band.x, y), band.width, kInk);
        pixels.At(2, 597) = speck;
        EXPECT_TRUE(pixels.WritePng(folder / name));
        return Sprite::Make(std::make_shared<Texture>(folder / name));
    };
    worm.sprite = sheet("band.png", {75, 0, 50, 600});
    // The first frame that shows a picture reads it, the next knows where its pixels are.
    const auto drawn = [&] {
        Use<Graphics>().Screenshot();
        const Bitmap seen = Use<Graphics>().Screenshot();
        size_t cells = 0;
        for (const DrawList::Batch& batch : Use<Graphics>().LastDrawList().Batches())
            if (batch.state.style.material == &material) cells += batch.indices.size() / 6;
        return std::pair(cells, seen);
    };

    // A picture made in the game may hold anything anywhere, so every cell is drawn.
    material.SetTexture("Texture2D_Wardrobe", Sprite::Make(std::make_shared<Texture>(Bitmap(200, 600))));
    const auto [all, seenWhole] = drawn();
    EXPECT_EQ(all, 8u * 24);
    material.SetTexture("Texture2D_Wardrobe", nullptr);
    const auto [trimmed, seenTrimmed] = drawn();
    EXPECT_EQ(trimmed, 4u * 24) << "the two columns on each side lie beyond the reach of the band";
    EXPECT_EQ(seenTrimmed, seenWhole);

    material.SetTexture("Texture2D_Wardrobe", sheet("speck.png", {}, kInk));
    EXPECT_EQ(drawn().first, trimmed + 1) << "the cell under a speck in the top left corner";
    material.SetTexture("Texture2D_Wardrobe", nullptr);
    material.SetTexture("_MakeUp", sheet("all.png", {0, 0, 200, 600}));
    EXPECT_EQ(drawn().first, trimmed) << "make-up lies only on the fur";
}

TEST(Shapes, ARoundedCornerTakesStepsByItsSizeUpToAFew) {
    const auto triangles = [](Shape shape, float round) {
        shape.round = round;
        return BuildMesh(std::span(&shape, 1)).Indices().size() / 3;
    };
    for (const Shape& shape : {Shape{.cylinder = {1, 2}}, Shape{.ring = {1, 2, 1}}}) {
        EXPECT_LT(triangles(shape, 0.02f), triangles(shape, 0.06f));
        EXPECT_LT(triangles(shape, 0.06f), triangles(shape, 0.3f));
        EXPECT_EQ(triangles(shape, 0.3f), triangles(shape, 0.45f)) << "a large corner keeps to the most steps";
    }
}

TEST(Shapes, NoTriangleIsWithoutArea) {
    for (const Shape& shape :
         {Shape{.sphere = 1, .segments = 8}, Shape{.capsule = {0.5f, 2}}, Shape{.cylinder = {1, 2}},
          Shape{.cone = {1, 2}}, Shape{.lathe = {{0, 0}, {1, 0}, {0, 1}}}}) {
        const Mesh mesh = BuildMesh(std::span(&shape, 1));
        const auto& vertices = mesh.Vertices();
        const auto& indices = mesh.Indices();
        size_t flat = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                       c = vertices[indices[i + 2]].position;
            flat += glm::length(glm::cross(b - a, c - a)) < 1e-5f;
        }
        EXPECT_EQ(flat, 0u) << "of " << indices.size() / 3 << " triangles";
    }
}

TEST(Shapes, SlicesOfOneOutlineLeaveOutTheEndsWhereTheyMeet) {
    const auto triangles = [](std::vector<Shape> shapes) { return BuildMesh(shapes).Indices().size() / 3; };
    const Shape whole{.torus = {1, 0.3f}};
    Shape first = whole, second = whole, apart = whole;
    first.arc = {0, 180};
    second.arc = {180, 360};
    second.color = {0, 0, 0, 1};
    apart.arc = {180, 360};
    apart.at = {0, 1, 0};
    EXPECT_EQ(triangles({first, second}), triangles({whole}));
    EXPECT_GT(triangles({first, apart}), triangles({whole})) << "slices that do not meet keep their ends";
}

TEST_F(Drawing, CopiesOfAMeshShareACallAndKeepTheirOwnPlacesAndColours) {
    Make(R"(children:
  - {at: [0, 0, -10], Camera: {background: "#000"}}
  - {at: [-3, 0], MeshRenderer: {shapes: [{box: [2, 2, 2]}], color: "#f00"}}
  - {at: [3, 0], MeshRenderer: {shapes: [{box: [2, 2, 2]}], color: "#00f"}}
  - {at: [0, 0], scale: [-1, 1, 1], MeshRenderer: {shapes: [{box: [2, 2, 2]}], color: "#0f0"}}
)");
    const auto strongest = [](Rgba seen) {
        return seen.r > seen.g + 60 && seen.r > seen.b + 60   ? 'r'
               : seen.g > seen.r + 60 && seen.g > seen.b + 60 ? 'g'
               : seen.b > seen.r + 60 && seen.b > seen.g + 60 ? 'b'
                                                              : '-';
    };
    EXPECT_EQ(strongest(Seen({-3, 0, 0})), 'r');
    EXPECT_EQ(strongest(Seen({3, 0, 0})), 'b');
    // The mirrored one turns its triangles the other way, so it needs a call of its own.
    EXPECT_EQ(strongest(Seen({0, 0, 0})), 'g');
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 2);
}

TEST_F(Drawing, SolidMeshesComeNearestFirstAndSeeThroughOnesFarthestFirst) {
    Make(R"(children:
  - {at: [0, 0, -10], Camera: {orthographic: false}}
  - {at: [0, 0, 8], MeshRenderer: {shapes: [{box: [1, 1, 1]}]}}
  - {at: [0, 0, 2], MeshRenderer: {shapes: [{sphere: 1}]}}
  - {at: [2, 0, 1], MeshRenderer: {shapes: [{box: [1, 1, 1]}], color: "#ffffff88"}}
  - {at: [2, 0, 6], MeshRenderer: {shapes: [{sphere: 1}], color: "#ffffff88"}}
)");
    std::vector<float> depths;
    for (const DrawList::Batch& batch : Use<Graphics>().BuildDrawList().Batches()) {
        if (batch.mesh) depths.push_back(batch.copies.front().world[3].z);
    }
    // The depth test then spares the shading of what the near ones hide.
    EXPECT_EQ(depths, (std::vector<float>{2, 8, 6, 1}));
}

TEST_F(Drawing, FogFollowsTheDepthOfEachPartOfAMesh) {
    Make(R"(children:
  - {at: [0, 0, -10], Camera: {orthographic: false, background: "#000", fog: "#0f0", fogRange: [15, 25]}}
  - {at: [-3, 1], MeshRenderer: {shapes: [{box: [2, 2, 2]}], color: "#f00"}}
  - {at: [4, 5, 20], MeshRenderer: {shapes: [{box: [2, 2, 2]}], color: "#f00"}}
  - {at: [0, -3, 2], scale: [1, 1, 10], MeshRenderer: {shapes: [{box: [4, 0.2, 2]}], color: "#f00"}}
)");
    const auto greenShare = [](Rgba seen) { return seen.g / std::max(1.0f, float(seen.r) + float(seen.g)); };
    EXPECT_LT(greenShare(Seen({-3, 1, -1})), 0.05f) << "before the fog";
    EXPECT_GT(greenShare(Seen({4, 5, 19})), 0.95f) << "past its end";
    // The slab's middle is before the fog and its far end in it.
    EXPECT_LT(greenShare(Seen({0, -2.9f, -6})), 0.05f);
    EXPECT_NEAR(greenShare(Seen({0, -2.9f, 11})), 0.6f, 0.1f);
}

/// An opaque rectangle over the whole screen hides the passes and batches before it; one that lets them through does
/// not.
TEST_F(Drawing, WhatAWholeScreenOpaqueRectangleHidesIsNotDrawn) {
    const Vec2 size = display.ViewportSize();
    const auto quad = [](Vec2 low, Vec2 high, Rgba color) {
        return std::array<Vertex, 4>{
            Vertex{{low.x, low.y, 0}, {0, 0}, color}, Vertex{{high.x, low.y, 0}, {1, 0}, color},
            Vertex{{high.x, high.y, 0}, {1, 1}, color}, Vertex{{low.x, high.y, 0}, {0, 1}, color}};
    };
    const View screen{glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size};
    const auto draw = [&](Rgba cover, const Texture* texture) {
        DrawList list;
        View first = screen;
        first.clear = Color{0, 0, 0, 1};
        list.BeginPass(first);
        list.AddQuads({}, quad({0, 0}, size, {255, 0, 0, 255}));
        list.BeginPass(screen);
        list.AddQuads({.texture = texture}, quad({-10, -10}, size + 10.0f, cover));
        list.AddQuads({}, quad({0, 0}, size * 0.25f, {255, 255, 0, 255}));
        display.Draw(list);
        const Bitmap frame = display.ReadFrame();
        EXPECT_EQ(frame.Sample({0.1f, 0.1f}), (Rgba{255, 255, 0, 255}));
        return std::pair(display.DrawCalls(), frame.Sample({0.5f, 0.5f}));
    };
    // The small square joins the batch of the plain rectangle under it.
    EXPECT_EQ(draw({0, 0, 255, 255}, nullptr), std::pair(1, Rgba{0, 0, 255, 255}));
    EXPECT_EQ(draw({0, 0, 255, 128}, nullptr).first, 2);
    // A picture with holes shows what lies under them.
    Bitmap holes(4, 4, {0, 0, 255, 255});
    holes.At(0, 0) = {};
    Texture holed(holes);
    EXPECT_EQ(draw({255, 255, 255, 255}, &holed).first, 3);
    Texture solid(Bitmap(4, 4, {0, 0, 255, 255}));
    EXPECT_EQ(draw({255, 255, 255, 255}, &solid), std::pair(2, Rgba{0, 0, 255, 255}));
}

/// A picture that hid the whole screen in one frame mostly hides it in the next, so what lay under it is not even
/// gathered then. It is back in the very frame in which the cover leaves it open, whether the cover is gone or no
/// longer opaque, and whether it lies in a camera's pass or in the overlay.
TEST_F(Drawing, WhatACoverHidIsLeftOutOfTheNextFramesUntilItShows) {
    const Vec2 middle = display.ViewportSize() / 2.0f;
    const std::string inCamerasPass = "SpriteRenderer: {order: 5}",
                      inOverlay = fmt::format("at: [{}, {}], SpriteRenderer: {{overlay: true}}", middle.x, middle.y);
    for (const std::string& cover : {inCamerasPass, inOverlay}) {
        const Ref<Object> scene = Make(fmt::format(R"(children:
  - {{at: [0, 0, -10], Camera: {{background: "#000"}}}}
  - {{SpriteRenderer: {{sprite: drawing/parts/star, color: "#f00"}}}}
  - {{name: Cover, scale: 50000, {}}})",
                                                   cover));
        const auto blue = std::make_shared<Texture>(Bitmap(4, 4, {0, 0, 255, 255}));
        scene->Find("Cover")->Get<SpriteRenderer>()->sprite = Sprite::Make(blue);
        const Texture* star = Sprite::Load("drawing/parts/star")->texture.get();
        const auto gathered = [&] {
            const auto batches = Use<Graphics>().LastDrawList().Batches();
            return std::ranges::any_of(batches, [&](const auto& batch) { return batch.state.style.texture == star; });
        };
        const auto seen = [] { return Use<Graphics>().Screenshot().Sample({0.5f, 0.5f}); };

        // The first frame sends the cover to GL, which finds it opaque.
        seen();
        EXPECT_EQ(seen(), (Rgba{0, 0, 255, 255}));
        EXPECT_TRUE(gathered());
        EXPECT_EQ(seen(), (Rgba{0, 0, 255, 255}));
        EXPECT_FALSE(gathered());

        scene->Find("Cover")->SetActive(false);
        EXPECT_EQ(seen(), (Rgba{255, 0, 0, 255}));
        scene->Find("Cover")->SetActive(true);
        seen();
        EXPECT_EQ(seen(), (Rgba{0, 0, 255, 255}));
        EXPECT_FALSE(gathered());
        blue->Edit() = Bitmap(4, 4);
        EXPECT_EQ(seen(), (Rgba{255, 0, 0, 255}));
        Restart();
    }
}

/// Under a panel the screen stands still: what lay under it in one frame is copied into a picture, which stands in
/// for it from the next frame on while things there only move. A picture that comes there, a number that counts
/// there, a frame that was not built, and the panel beginning to fade each have it drawn whole again.
TEST_F(Drawing, UnderAPanelTheScreenStandsStillUntilAPictureComesOrThePanelFades) {
    const Vec2 middle = display.ViewportSize() / 2.0f;
    const Ref<Object> scene = Make(fmt::format(R"(children:
  - {{at: [0, 0, -10], Camera: {{background: "#000"}}}}
  - {{name: Star, SpriteRenderer: {{sprite: drawing/parts/star, color: "#f00"}}}}
  - {{name: Other, at: [2, 2], SpriteRenderer: {{}}}}
  - {{name: Count, at: [-2, -2], WorldText: {{text: "5", size: 100, color: "#fff"}}}}
  - {{name: Panel, at: [{}, {}], scale: 50000, SpriteRenderer: {{overlay: true, stillUnder: true, color: "#ffffff80"}}}})",
                                               middle.x, middle.y));
    const Ref<SpriteRenderer> panel = scene->Find("Panel")->Get<SpriteRenderer>();
    panel->sprite = Sprite::Make(std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255})));
    const Ref<SpriteRenderer> other = scene->Find("Other")->Get<SpriteRenderer>();
    other->sprite = Sprite::Make(std::make_shared<Texture>(Bitmap(4, 4, {0, 255, 0, 255})));
    const Ref<Object> star = scene->Find("Star");
    const auto frame = [&] {
        Frames();
        Use<Graphics>().DrawFrame();
        return std::pair(display.DrawCalls(), display.ReadFrame());
    };

    const auto [wholeCalls, first] = frame();
    EXPECT_EQ(wholeCalls, 4);
    const auto [stillCalls, still] = frame();
    EXPECT_EQ(stillCalls, 2) << "the still and the panel";
    EXPECT_EQ(still.pixels, first.pixels);
    EXPECT_THAT(display.DrawnParts(), testing::IsEmpty()) << "the still looks as what it was copied from";
    star->SetLocalPosition({1, 0, 0});
    const Ref<WorldText> count = scene->Find("Count")->Get<WorldText>();
    count->Owner().SetLocalPosition({-2.2f, -2, 0});
    EXPECT_EQ(frame().second.pixels, first.pixels) << "what only moves stands still";

    // The number under the panel counts, as coins do under a shop.
    count->text = "6";
    const auto [countedCalls, counted] = frame();
    EXPECT_EQ(countedCalls, 4);
    EXPECT_NE(counted.pixels, first.pixels);
    const PixelRect wholeScreen{0, 0, counted.width, counted.height};
    EXPECT_THAT(display.DrawnParts(), testing::Not(testing::Contains(wholeScreen)))
        << "the new still is the last one with the number drawn again";
    EXPECT_EQ(frame().first, 2);
    count->text = "5";
    count->Owner().SetLocalPosition({-2, -2, 0});
    star->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(frame().second.pixels, first.pixels);
    star->SetLocalPosition({1, 0, 0});
    frame();

    // Another picture comes under the panel.
    other->sprite = Sprite::Make(std::make_shared<Texture>(Bitmap(4, 4, {0, 0, 255, 255})));
    const auto [changedCalls, changed] = frame();
    EXPECT_EQ(changedCalls, 4);
    EXPECT_NE(changed.pixels, first.pixels);
    EXPECT_EQ(frame(), std::pair(2, changed));

    // A frame that was not built may have changed anything, and so may a screen of another size.
    star->SetLocalPosition({-1, 0, 0});
    Frames();
    EXPECT_EQ(frame().first, 4);
    EXPECT_EQ(frame().first, 2);
    const Vec2 screen = Screen::Size();
    Screen::SetSize(screen - Vec2(40, 0));
    EXPECT_EQ(frame().first, 4);
    Screen::SetSize(screen);
    EXPECT_EQ(frame().first, 4);
    EXPECT_EQ(frame().first, 2);

    // As the panel fades, what lies under it moves again.
    panel->color.a = 0.4f;
    frame();
    star->SetLocalPosition({0, 0, 0});
    panel->color.a = 0.3f;
    const auto [fadingCalls, fading] = frame();
    EXPECT_EQ(fadingCalls, 4);
    panel->Owner().SetActive(false);
    EXPECT_EQ(frame().first, 3) << "the star, the other and the number, with nothing over them";
    EXPECT_NE(fading.pixels, changed.pixels);
}

/// An opaque backdrop behind every mesh of a multisampled pass is drawn under all the rest of it once that is
/// resolved, and looks as it would in its turn: as one that is not quite opaque, drawn so, shows. One with a mesh
/// behind it is drawn in its turn, and hides that mesh.
TEST_F(SmoothDrawing, ABackdropBehindTheMeshesIsDrawnUnderThemAndLooksTheSame) {
    const Ref<Camera> camera = Make("{at: [0, 0, -10], Camera: {orthographic: false}}")->Get<Camera>();
    View view = camera->MakeView();
    view.clear = Color{0, 0, 0, 1};
    const Mesh box = BuildMesh(std::vector{Shape{.box = {2, 2, 2}, .color = {1, 0, 0, 1}}});
    const auto quad = [](Vec2 low, Vec2 high, float z, Rgba color) {
        return std::array<Vertex, 4>{
            Vertex{{low.x, low.y, z}, {0, 0}, color}, Vertex{{high.x, low.y, z}, {1, 0}, color},
            Vertex{{high.x, high.y, z}, {1, 1}, color}, Vertex{{low.x, high.y, z}, {0, 1}, color}};
    };
    const Texture sky(Bitmap(4, 4, {0, 0, 255, 255}));
    const auto channels = [](Rgba seen) { return std::array<int, 4>{seen.r, seen.g, seen.b, seen.a}; };
    struct Drawn {
        bool backdrop;
        int calls;
        std::vector<Rgba> seen;
    };
    // The second mesh is as far to the side of the first on the screen whether it stands before the backdrop or behind.
    const auto draw = [&](uint8_t skyAlpha, Vec3 second) {
        DrawList list;
        list.BeginPass(view);
        list.AddMesh(box, Mat4(1), kWhite, 0);
        list.AddMesh(box, glm::translate(Mat4(1), second), kWhite, 0);
        list.AddQuads({.texture = &sky}, quad(Vec2(-100), Vec2(100), 20, {255, 255, 255, skyAlpha}));
        list.AddQuads({}, quad({0, -3}, {3, 1}, -1.5f, {0, 255, 0, 128}));
        display.Draw(list);
        const Bitmap frame = display.ReadFrame();
        Drawn drawn{list.Batches()[1].backdrop, display.DrawCalls(), {}};
        for (const Vec3& point : {Vec3{-0.5f, 0, 0}, Vec3{0.5f, 0, 0}, Vec3{2, 0, 0}, second})
            drawn.seen.push_back(frame.Sample(camera->WorldToViewport(point)));
        return drawn;
    };
    const Vec3 before{-2, -3, 0}, behind{-10, -15, 40};
    const Drawn under = draw(255, before), inTurn = draw(254, before), hiding = draw(255, behind);
    EXPECT_TRUE(under.backdrop);
    EXPECT_FALSE(inTurn.backdrop);
    EXPECT_FALSE(hiding.backdrop);
    EXPECT_EQ(under.calls, inTurn.calls);
    for (size_t i = 0; i < under.seen.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(channels(under.seen[i])[channel], channels(inTurn.seen[i])[channel], 2) << "at point " << i;
        }
    }
    const auto red = [](Rgba seen) { return seen.r > 200 && seen.g < 10 && seen.b < 10; };
    EXPECT_TRUE(red(under.seen[0]));
    EXPECT_TRUE(red(under.seen[3])) << "the mesh before the backdrop";
    EXPECT_NEAR(under.seen[2].b, 127, 2);
    EXPECT_NEAR(under.seen[2].g, 128, 2);
    EXPECT_EQ(hiding.seen[3], (Rgba{0, 0, 255, 255})) << "the mesh behind it";
}

/// A slot scaled by a uniform that is zero adds nothing, so a draw neither reads it nor sends its picture to GL.
TEST_F(Drawing, ASlotScaledToNothingIsNotRead) {
    WriteContent("shaders/stained.frag",
                 "slot Stain * Strength;\nslot Other;\nuniform float Strength = 0.0;\n"
                 "vec4 Shade() { return Over(Stain(place) * Strength, Picture()) * tint; }\n");
    const auto material = std::make_shared<Material>(Shader::Load("stained"));
    material->SetTexture("Stain", std::make_shared<Texture>(Bitmap(64, 64, {255, 0, 0, 255})));
    material->SetTexture("Other", std::make_shared<Texture>(Bitmap(4, 4)));
    const Vec2 size = display.ViewportSize();
    const auto draw = [&] {
        DrawList list;
        list.BeginPass({glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size, nullptr,
                        Color{0, 0, 0, 1}});
        list.AddQuads({.material = material.get()},
                      std::array<Vertex, 4>{Vertex{{0, 0, 0}, {0, 0}}, Vertex{{size.x, 0, 0}, {1, 0}},
                                            Vertex{{size.x, size.y, 0}, {1, 1}}, Vertex{{0, size.y, 0}, {0, 1}}});
        display.Draw(list);
        return std::pair(display.ReadFrame().Sample({0.5f, 0.5f}), display.TextureBytes());
    };
    const size_t before = draw().second;
    EXPECT_EQ(material->ReadSlots(), 0b10u);
    EXPECT_EQ(draw(), std::pair(Rgba{255, 255, 255, 255}, before));
    material->SetFloat("Strength", 1);
    EXPECT_EQ(material->ReadSlots(), 0b11u);
    EXPECT_EQ(draw(), std::pair(Rgba{255, 0, 0, 255}, before + 64 * 64 * sizeof(Rgba)));

    for (const char* scale :
         {"slot Stain * Tint;\nuniform vec4 Tint = vec4(1.0);", "slot Stain * Missing;", "slot Stain Strength;",
          "slot atop;", "slot Stain atop * Strength;\nuniform float Strength = 0.0;"})
        EXPECT_THROW(Shader::Parse("shaders/bad.frag", scale), std::runtime_error) << scale;
    const Shader lying =
        Shader::Parse("shaders/good.frag", "slot A atop;\nslot B * S atop;\nslot C;\nuniform float S = 0.0;");
    EXPECT_EQ(lying.slotsAtop, (std::vector<bool>{true, true, false}));
}

/// A material's slots are pages like any other: a new one is read aside while the frame stands, not on the game
/// thread in the middle of a draw.
TEST_F(Drawing, AFrameStandsWhileANewPageInAMaterialsSlotIsReadAside) {
    WriteContent("shaders/stained.frag",
                 "slot Stain;\nvec4 Shade() { return Over(Stain(place), Picture()) * tint; }\n");
    // Large enough that it is still being read when the frame looks for it.
    ASSERT_TRUE(Bitmap(2048, 2048, {255, 0, 0, 255}).WritePng(folder / "stain.png"));
    const Vec2 size = display.ViewportSize();
    const auto draw = [&](const Material* material) {
        DrawList list;
        list.BeginPass({glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size, nullptr,
                        Color{0, 0, 0, 1}});
        list.AddQuads({.material = material},
                      std::array<Vertex, 4>{Vertex{{0, 0, 0}, {0, 0}}, Vertex{{size.x, 0, 0}, {1, 0}},
                                            Vertex{{size.x, size.y, 0}, {1, 1}}, Vertex{{0, size.y, 0}, {0, 1}}});
        display.Draw(list, UnreadPages::HoldFrame);
        return display.ReadFrame().Sample({0.5f, 0.5f});
    };
    EXPECT_EQ(draw(nullptr), (Rgba{255, 255, 255, 255}));
    Material material(Shader::Load("stained"));
    material.SetTexture("Stain", std::make_shared<Texture>(folder / "stain.png"));
    EXPECT_EQ(draw(&material), (Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(display.FrameHeld());
    int held = 0;
    for (; display.FrameHeld() && held < 200; ++held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        draw(&material);
    }
    EXPECT_LT(held, 200);
    EXPECT_EQ(draw(&material), (Rgba{255, 0, 0, 255}));
}

/// Drawn a hundred times smaller than it is, a picture made in the game shows the colours of its smaller levels: made
/// here for the whole picture, and by GL after an edit of part of it.
TEST_F(Drawing, APictureMadeInTheGameShowsItsColoursAlsoFarSmallerThanItIs) {
    Make(R"({at: [0, 0, -10], Camera: {background: "#000"}})");
    constexpr int kSide = 512;
    const auto texture = std::make_shared<Texture>(Bitmap(kSide, kSide, {0, 0, 255, 255}));
    texture->mipmaps = true;
    const Ref<SpriteRenderer> renderer = Make("{SpriteRenderer: {}}")->Get<SpriteRenderer>();
    renderer->sprite = Sprite::Make(texture);
    renderer->sprite->pixelsPerUnit = 12000;
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{0, 0, 255, 255}));
    // All but the top row: GL makes the levels again.
    const PixelRect most{0, 0, kSide, kSide - 1};
    std::fill_n(texture->Edit(most).pixels.begin(), kSide * most.height, Rgba{0, 255, 0, 255});
    const Rgba green = Seen({0, 0, 0});
    EXPECT_GT(green.g, 245);
    EXPECT_LT(green.b, 10);
    std::ranges::fill(texture->Edit().pixels, Rgba{255, 0, 0, 255});
    EXPECT_EQ(Seen({0, 0, 0}), (Rgba{255, 0, 0, 255}));
}

/// Pictures from files, drawn over the whole screen in one frame: red and blue halves, and a green one below.
TEST_F(Drawing, BakedPicturesAreHalvedForAHalfSizeScreenAndLookTheSame) {
    Bitmap halves(64, 64, {255, 0, 0, 255});
    for (int y = 0; y < 64; ++y) std::fill_n(&halves.At(32, y), 32, Rgba{0, 0, 255, 255});
    ASSERT_TRUE(halves.WritePng(folder / "halves.png"));
    ASSERT_TRUE(Bitmap(16, 16, {0, 255, 0, 255}).WritePng(folder / "green.png"));
    const auto halvesTexture = std::make_shared<Texture>(folder / "halves.png");
    const auto greenTexture = std::make_shared<Texture>(folder / "green.png");

    const auto draw = [&](Vec2 screen) {
        Screen::SetSize(screen);
        const Vec2 size = display.ViewportSize();
        const auto quad = [](float bottom, float top, float right) {
            return std::array<Vertex, 4>{Vertex{{0, bottom, 0}, {0, 0}}, Vertex{{right, bottom, 0}, {1, 0}},
                                         Vertex{{right, top, 0}, {1, 1}}, Vertex{{0, top, 0}, {0, 1}}};
        };
        DrawList list;
        list.BeginPass({glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size, nullptr,
                        Color{0, 0, 0, 1}});
        list.AddQuads({.texture = halvesTexture.get()}, quad(size.y / 2, size.y, size.x));
        list.AddQuads({.texture = greenTexture.get()}, quad(0, size.y / 2, size.x));
        display.Draw(list);
        const Bitmap frame = display.ReadFrame();
        EXPECT_EQ(frame.Sample({0.25f, 0.75f}), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(frame.Sample({0.75f, 0.75f}), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(frame.Sample({0.5f, 0.25f}), (Rgba{0, 255, 0, 255}));
        return display.TextureBytes();
    };
    const size_t half = draw({540, 960});
    const size_t whole = draw({1080, 1920});
    // The frame's own target stays as it is; the pictures, with their smaller levels, take a quarter.
    const auto bytes = [](size_t side) { return side * side * sizeof(Rgba) * 4 / 3; };
    EXPECT_EQ(whole - half, bytes(64) + bytes(16) - bytes(32) - bytes(8));
}

/// A painted texture that is only seen small: GL holds it halved, and an edit sends only the blocks that it changed.
TEST_F(Drawing, APaintedTextureSeenSmallIsHalvedInGlAndKeepsItsEdits) {
    Screen::SetSize({540, 960});
    constexpr Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};
    Texture canvas(Bitmap(256, 256, kBlue));
    canvas.seenSize = {128, 128};  // 64 pixels of this screen: two halvings
    const Vec2 size = display.ViewportSize();
    const auto draw = [&](bool withCanvas) {
        DrawList list;
        list.BeginPass({glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), Vec3{0}, Quat{1, 0, 0, 0}, size, nullptr,
                        Color{0, 0, 0, 1}});
        if (withCanvas) {
            list.AddQuads({.texture = &canvas},
                          std::array<Vertex, 4>{Vertex{{0, 0, 0}, {0, 0}}, Vertex{{size.x, 0, 0}, {1, 0}},
                                                Vertex{{size.x, size.y, 0}, {1, 1}}, Vertex{{0, size.y, 0}, {0, 1}}});
        }
        display.Draw(list);
        return display.ReadFrame();
    };
    draw(false);
    const size_t before = display.TextureBytes();
    EXPECT_EQ(draw(true).Sample({0.5f, 0.5f}), kBlue);
    EXPECT_EQ(display.TextureBytes() - before, 64 * 64 * sizeof(Rgba));

    // Not on the blocks' edges, so that the halved block mixes red and blue.
    Bitmap& pixels = canvas.Edit({130, 2, 60, 100});
    for (int y = 2; y < 102; ++y) std::fill_n(&pixels.At(130, y), 60, kRed);
    const Bitmap frame = draw(true);
    EXPECT_EQ(frame.Sample({0.625f, 0.2f}), kRed);
    EXPECT_EQ(frame.Sample({0.375f, 0.2f}), kBlue);
    EXPECT_EQ(frame.Sample({0.625f, 0.6f}), kBlue);
    EXPECT_EQ(canvas.Pixels().At(130, 2), kRed) << "its own pixels stay whole";
}

TEST(Print, LaysItsPictureOverPaintOnlyWhereThePictureAndTheMaskHaveInk) {
    constexpr Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};
    Texture canvas(Bitmap(100, 100, kBlue));
    Bitmap picture(10, 10);
    Bitmap mask(100, 100);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) picture.At(x, y) = kRed;
    }
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 48; ++x) mask.At(x, y) = kRed;
    }
    const auto sprite = [](Bitmap bitmap) { return Sprite::Make(std::make_shared<Texture>(std::move(bitmap))); };

    EXPECT_TRUE(Print(canvas, {0.5f, 0.5f}, *sprite(picture), 0.2f, sprite(mask).get()));
    const Bitmap& printed = canvas.Pixels();
    EXPECT_EQ(printed.At(44, 50), kRed);
    EXPECT_EQ(printed.At(49, 50), kBlue);  // the mask ends
    EXPECT_EQ(printed.At(55, 50), kBlue);  // the picture is clear there
    EXPECT_EQ(printed.At(30, 50), kBlue);  // beyond the picture
    EXPECT_FALSE(Print(canvas, {0.9f, 0.5f}, *sprite(picture), 0.1f, sprite(mask).get()));
}

}  // namespace
}  // namespace nuvi
