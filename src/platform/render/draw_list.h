#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace nuvi {

class Object;

/// A corner of a flat, unlit triangle.
struct Vertex {
    Vec3 position;  ///< In the world.
    Vec2 uv;
    Rgba color{255, 255, 255, 255};
    Vec2 place;  ///< From 0 to 1 across the whole picture; a material's slots are read there.
};
static_assert(sizeof(Vertex) == sizeof(float) * 7 + sizeof(Rgba), "a vertex is digested whole, with no gaps");

/// What triangles are drawn with. No texture is plain white. Both must live until the frame is drawn.
struct DrawStyle {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Blend blend = Blend::Alpha;  ///< A material's own counts if this is left alone.

    bool operator==(const DrawStyle&) const = default;
};

/// How a sprite fills a box.
enum class SpriteFill { Stretched, Sliced, Tiled };

struct SpriteDraw {
    Rect box;  ///< In local space, for the sprite's whole, untrimmed box.
    Color color = kWhite;
    SpriteFill fill = SpriteFill::Stretched;
    float pixelSize = 1;  ///< Local size of a layout pixel of borders and tiles.
    const Material* material = nullptr;
    Blend blend = Blend::Alpha;
};

/// Lets things show only where a picture is, or only where it is not.
struct DrawMask {
    const Sprite* sprite = nullptr;
    Mat4 worldToPlace;
    bool outside = false;
};

struct Fog {
    Color color{0, 0, 0, 0};  ///< Its alpha is the strength at `range.y` and beyond.
    Vec2 range{20, 60};
};

/// What one camera sees, or the overlay, whose world is the screen's pixels.
struct View {
    Mat4 worldToClip;
    Vec3 position;
    Quat rotation;
    Vec2 size;  ///< In pixels.
    const Texture* target = nullptr;
    std::optional<Color> clear;
    Vec3 toLight{0, 1, 0};
    Fog fog;
};

/// A frame's drawing, gathered without GL. What is added later covers what was added earlier; things that do not
/// overlap are regrouped so that they share draw calls.
class DrawList {
public:
    struct State {
        DrawStyle style;
        std::optional<Rect> clip;
        const DrawMask* mask = nullptr;

        bool operator==(const State&) const = default;
    };
    /// One draw call: either flat triangles or a mesh.
    struct Batch {
        State state;
        std::vector<uint32_t> indices;
        bool faded = false;  ///< Some colour in it is not opaque.
        /// It has an untinted rectangle over the whole view, which hides all drawn there before it if its
        /// texture is opaque.
        bool coversView = false;
        /// The number of the last such rectangle among all that the list placed.
        size_t coverPlacement = 0;
        /// It is such a rectangle behind every mesh of its pass, and only meshes came before it there, so that it
        /// may as well be drawn under all the rest of the pass. Nothing joins it.
        bool backdrop = false;
        const Mesh* mesh = nullptr;
        const Sprite* meshPicture = nullptr;
        float gloss = 0;
        /// Where a mesh is drawn, and in which colour: once, or for copies of it, in one call.
        struct Copy {
            Mat4 world;
            Color color;
        };
        std::vector<Copy> copies;
    };
    /// What one call placed: the pixels of its view that it may draw, and a digest of all that decides them. Where
    /// the pieces that reach a pixel are the same in two frames, in the same order, the pixel is the same.
    struct Piece {
        PixelRect box;
        uint64_t digest = 0;
        /// Where it went: its batch, and its indices there. A mesh's copy takes the batch's all.
        uint32_t batch = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        bool figure = false;  ///< It is part of a cut-out figure.

        bool operator==(const Piece&) const = default;
    };
    /// What decides the pixels of a frame's passes to the screen, kept to tell where a later frame differs.
    struct Look {
        glm::ivec2 size{0};
        float layoutScale = 0;        ///< Which decides how finely GL holds the pictures.
        std::vector<uint64_t> views;  ///< Of each pass to the screen.
        /// Of the passes to the screen in order, each digest with its pass's number; where they went is left out.
        std::vector<Piece> pieces;
        uint64_t targets = 0;  ///< All that the passes into targets draw.
    };
    struct Pass {
        View view;
        size_t firstBatch = 0;
        size_t batchCount = 0;
        size_t firstPiece = 0;
        size_t pieceCount = 0;
        bool hasMeshes = false;
        bool onlySolidMeshes = true;  ///< So far; then solid copies of one mesh join, since depth orders them.
        float farthestMesh = -1;      ///< The greatest depth of a corner of the meshes' boxes, from -1 to 1.
    };

    void AddTriangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Four vertices a quad, in order around it.
    void AddQuads(const DrawStyle& style, std::span<const Vertex> vertices);
    void AddSprite(const Sprite& sprite, const Mat4& world, const SpriteDraw& draw);
    void AddMesh(const Mesh& mesh, const Mat4& world, Color color, float gloss, const Sprite* picture = nullptr,
                 const Material* material = nullptr);

    /// Until the matching `PopClip`, draws only inside a local rectangle's box on the screen, and inside outer clips.
    void PushClip(const Rect& rect, const Mat4& world = Mat4(1));
    void PopClip() { clips_.pop_back(); }

    /// The view being drawn; its rotation serves things that face the camera.
    const View& CurrentView() const { return passes_.back().view; }

    /// These apply to all that is added while they are set.
    Color tint = kWhite;
    const DrawMask* mask = nullptr;
    /// What is added is part of a cut-out figure, which mostly moves while what lies under it stands.
    bool figure = false;

    /// While tracing, which object added to which batch is noted, to see why a frame takes the calls it does.
    struct Traced {
        size_t batch;
        const Object* source;
    };
    const Object* source = nullptr;
    void Trace(bool on) { tracing_ = on; }
    const std::vector<Traced>& TracedSources() const { return traced_; }

    void Clear();
    void BeginPass(const View& view);
    const std::vector<Pass>& Passes() const { return passes_; }
    std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    std::span<const Piece> Pieces() const { return pieces_; }
    /// Whether some pass draws to the screen.
    bool DrawsToScreen() const;
    /// Leaves out what lies under the batch of that number, which hides all drawn to the screen before it.
    Look TakeLook(size_t firstShown = 0) const;
    /// The pixels of the screen that may differ between two frames: none where they look the same, else a few
    /// rectangles around all that changed, or the whole screen as one. `standing`, if given, is told which pieces of
    /// `after` stand as they stood, in the same order among the others: all of them or none where the whole changed.
    static std::vector<PixelRect> Changes(const Look& before, const Look& after, std::vector<bool>* standing = nullptr);
    /// How many times anything was placed in the list so far: a mark that a batch's cover can be compared with.
    size_t Placements() const { return placements_; }
    /// The last batch drawn to the screen that covers the view with an opaque picture, which hides all drawn to the
    /// screen before it. `opaque` judges a texture.
    std::optional<size_t> LastCover(const std::function<bool(const Texture&)>& opaque) const;

    /// What is added from now on joins no batch that is already there.
    void CloseBatches() { firstOpenBatch_ = batchCount_; }
    /// Asks the display to copy the screen, as drawn before the batch of that number, into a target of its size.
    struct Snapshot {
        size_t beforeBatch;
        const Texture* into;
    };
    std::optional<Snapshot> snapshot;
    /// A digest of the pictures that the passes to the screen have drawn with so far: their textures, with the
    /// edits to their pixels, the pictures in their materials' slots and their meshes, and the words written there.
    /// It changes when a picture comes or goes there or a word changes its letters, and not when things move, fade,
    /// change their shader, or come and go among the pictures that are there already.
    uint64_t ScreenDigest() const;
    /// Notes words written on the screen by letters, so that the screen's digest changes with them: a number that
    /// counts under a dimmer is seen to count.
    void NoteWords(std::string_view words);

private:
    /// Cells of some 8 x 15 pixels, fine enough that pictures side by side, such as the pets on their stand and their
    /// shadows, are seen apart and join the batches of their pages.
    static constexpr int kGridSide = 64;

    /// Copies the vertices and gives the batch for their indices, or null if they cannot be seen. The piece that it
    /// adds is given the digest of the state, the vertices and `more`.
    Batch* Place(const DrawStyle& style, std::span<const Vertex> vertices, uint64_t more = 0);
    void AddPiece(const PixelRect& box, uint64_t digest, size_t batch);
    Batch& NewBatch(const State& state);
    State CurrentState(const DrawStyle& style) const;
    Rect ScreenBox(std::span<const Vertex> vertices) const;
    /// The pixels that a mesh may draw, cut to the view and the clip.
    PixelRect MeshBox(const Mesh& mesh, const Mat4& world) const;
    /// The nearest depth of the vertices if they are one plain rectangle over the whole view.
    std::optional<float> DepthOfCover(const State& state, std::span<const Vertex> vertices) const;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;  ///< Those past the count are kept for their memory.
    std::vector<Piece> pieces_;
    size_t batchCount_ = 0;
    std::vector<Pass> passes_;
    std::vector<Rect> clips_;
    /// For each cell of the screen, the last batch that draws there; nothing may join an earlier one.
    std::array<int, kGridSide * kGridSide> topBatch_{};
    size_t firstOpenBatch_ = 0;
    size_t placements_ = 0;
    uint64_t words_ = 0;
    bool tracing_ = false;
    std::vector<Traced> traced_;
};

}  // namespace nuvi
