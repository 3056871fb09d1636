#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/program.h"

namespace nuvi::gl {

/// How the frames were drawn, for the checks and figures.
struct FrameCounts {
    int keptDrawn = 0;      ///< Pictures kept under what moves.
    int partsOverKept = 0;  ///< Parts drawn over such a picture.
};

/// Turns draw lists into GL calls. All that GL holds has premultiplied alpha.
class Device {
public:
    /// The context must be current, and stay so. `multisample`: the passes to the screen with meshes are drawn with
    /// four samples a pixel, up to the last of them.
    explicit Device(bool multisample);

    /// Draws only where the frame differs from the last one drawn, unless `redraw` asks for all of it. A list that
    /// draws only into targets is drawn whole, and leaves what the screen showed as it was.
    void Draw(const DrawList& list, UnreadPages pages = UnreadPages::Wait, Redraw redraw = Redraw::Changes);
    /// Whether the last draw left the frame as it stood, for pages still being read.
    bool FrameHeld() const { return holdingSince_.has_value(); }
    /// The parts of the screen that the last draw drew: none when the frame was as the last, or stood; the whole
    /// screen as one part when it was drawn whole.
    const std::vector<PixelRect>& DrawnParts() const { return drawnParts_; }
    /// Whether work waits that goes on only while frames are drawn: shaders to warm, pages to read ahead.
    bool Busy() const;
    /// Copies these parts of the frame, or all of it and the bars beside it where none are given.
    void CopyFrameToWindow(PixelRect viewport, const std::vector<PixelRect>& parts = {});
    Bitmap ReadFrame();
    Bitmap ReadTarget(const Texture& target);
    size_t TextureBytes() const { return context_->textureBytes; }
    /// What GL would hold of a page, at the size that this screen needs it.
    static size_t BytesHeld(const Texture& texture);
    /// Pages that a frame may soon show. They are read one at a time on a thread of low priority, while no frame
    /// waits for a page of its own, and sent to GL while all textures stay within `kEarlyBudget`.
    void ReadSoon(const std::vector<std::shared_ptr<const Texture>>& textures);
    /// Of the last frame drawn, as many as drawing it whole takes.
    int DrawCalls() const { return drawCalls_; }
    /// Since the device was made.
    const FrameCounts& Counts() const { return counts_; }
    bool Multisamples() const { return multisample_; }
    /// Compiles every variant of these shaders and draws each once out of sight, so that the driver builds its own
    /// code for it too: from the next frame on, a few after each frame, so that no later frame waits for them.
    void WarmUp(const std::vector<std::shared_ptr<const Shader>>& shaders);
    /// Warms the variants of a material's shader with these slots filled, masked and not, after those still to be
    /// warmed. `madeSlots`, among them, hold pictures made in the game.
    void WarmSlots(const std::shared_ptr<const Shader>& shader, uint32_t filledSlots, uint32_t madeSlots);
    /// Variants still to be warmed.
    size_t Unwarmed() const { return warming_.size(); }

    /// Pixels ready to be sent to GL.
    struct Prepared {
        Bitmap pixels;
        bool opaque = false;
        /// The texture's smaller levels, each half the last; without them GL makes its own.
        std::vector<Bitmap> smaller;
        /// Of a whole page.
        std::optional<Coverage> coverage;
    };

private:
    /// What a frame may still send of pixels made in the game, and the pictures that it sends whole.
    struct FrameShare {
        int pixelsLeft;
        std::vector<const Texture*> sentWhole;
    };

    /// Gives false when the frame is to stand as it is, for pages that are not yet read.
    bool ReadAhead(const DrawList& list, UnreadPages pages);
    /// A page file that GL does not hold yet.
    static bool IsUnread(const Texture& texture);
    /// Carries the reads asked for by `ReadSoon` on; gives whether one was handed over.
    bool ReadEarly();
    TextureObject& Upload(const Texture& texture);
    /// Sends the next rows of a large change to pixels made in the game, within what the frame may still send; gives
    /// whether the frame is to stand for it.
    bool SendStrip(const Texture& texture, FrameShare& share);
    MeshObject& Upload(const Mesh& mesh);
    Bitmap Read(const Texture& target);
    const Texture& TargetOf(const View& view);
    /// The first batch to the screen that is seen: the last that covers it, or else the first.
    size_t FirstShownBatch(const DrawList& list);
    /// A pass to the screen may be cleared to nothing, for a backdrop that is drawn under it later. With a `part`, only
    /// that is cleared.
    /// `keep` leaves what the target holds uncleared.
    void BeginPass(const DrawList::Pass& pass, bool smooth, bool clearToNothing, const PixelRect* part = nullptr,
                   bool keep = false);
    /// A part of the screen to draw again, with the look's pieces from `firstPiece` up to `endPiece` that reach it:
    /// over what the kept picture holds there if `overKept`, else over the pass's clear.
    struct PartPlan {
        PixelRect part;
        size_t firstPiece = 0;
        size_t endPiece = std::numeric_limits<size_t>::max();
        bool overKept = false;
    };
    /// How to draw the parts that changed: those whose lower pieces stand as the kept picture holds them are drawn
    /// from it. A picture is kept anew where the largest part has had the same pieces under its first change for two
    /// frames. `standing` tells which of the shown look's pieces stand as in the frame before.
    std::vector<PartPlan> PlanParts(const DrawList& list, size_t firstShown, const std::vector<bool>& standing);
    /// A part, as parts that the kept picture holds as the shown look's pieces under its boundary would draw them,
    /// drawn over it, and those where some of those pieces changed, drawn whole.
    std::vector<PartPlan> SplitOverKept(const PixelRect& part) const;
    /// Draws the passes to the screen again in these parts only, over the frame last drawn, or into `into_`.
    void DrawParts(const DrawList& list, size_t firstShown, const std::vector<PartPlan>& plans);
    /// Sets the draw calls to as many as drawing the list whole takes, for the figures.
    void CountWholeCalls(const DrawList& list, size_t firstShown);
    /// Draws one batch, whose indices begin at `offset` in the frame's.
    void DrawBatch(const DrawList::Batch& batch, const View& view, size_t offset, const PixelRect* part = nullptr);
    /// How many calls a mesh batch takes: its copies go to GL in runs of one facing.
    static int MeshCalls(const DrawList::Batch& batch);
    /// A backdrop of the first pass to the screen, when that is multisampled, which is drawn under the rest once
    /// that is resolved: there it costs a pixel's work and not a sample's at every pixel.
    const DrawList::Batch* BackdropUnder(const DrawList& list, size_t firstShown, const DrawList::Pass* lastSmooth);
    /// Draws a batch under what the frame holds, at `offset` in the frame's indices.
    void DrawUnder(const DrawList::Batch& batch, const View& view, size_t offset);
    /// Copies a part of the kept picture into the frame.
    void CopyKept(const PixelRect& part);
    /// Copies the frame as it stands into a target of its size, which is then known to be opaque.
    void CopyFrameInto(const Texture& target);
    const Program& UseProgram(const DrawList::Batch& batch, const View& view);
    void BindTexture(int unit, const Texture& texture);
    void BindPicture(int unit, GLint frame, const Sprite& picture);
    /// Gives false where the batch's clip leaves nothing of `part` to draw.
    bool ApplyState(const DrawList::Batch& batch, const Program& program, const PixelRect* part = nullptr);
    void DrawMesh(const DrawList::Batch& batch, const Program& program, const View& view);
    /// Warms variants until a small share of a frame is spent, and at least one.
    void WarmSome();
    /// A variant, with the state that selects the driver's own code for it.
    struct Warming {
        /// What the main texture is: a baked page, a picture made in the game, one with square sides that are
        /// powers of two such as the glyphs', or none.
        enum class Picture { Page, Bitmap, SquareBitmap, None };

        std::shared_ptr<const Shader> shader;
        Features features;
        bool blended = true;
        Picture picture = Picture::Page;
        uint32_t madeSlots = 0;  ///< Slots that hold a picture made in the game; the others a page.
    };
    void Warm(const Warming& warming);
    void WarmResolve();

    bool multisample_;
    std::shared_ptr<Context> context_ = std::make_shared<Context>();
    std::shared_ptr<Texture> frame_;
    SmoothTarget smoothFrame_;
    MeshObject stream_;
    std::vector<uint32_t> indices_;
    std::unordered_map<const Texture*, Prepared> readAhead_;
    /// A page being read on another thread, until it is sent to GL.
    struct Reading {
        std::filesystem::path file;
        int halvings = 0;
        std::future<std::optional<Prepared>> pixels;
    };
    std::unordered_map<const Texture*, Reading> reading_;
    std::deque<std::weak_ptr<const Texture>> soon_;
    struct EarlyReading {
        std::weak_ptr<const Texture> texture;
        Reading reading;
    };
    std::optional<EarlyReading> early_;
    std::optional<std::chrono::steady_clock::time_point> holdingSince_;
    int drawCalls_ = 0;
    /// What the screen showed, as last drawn.
    std::optional<DrawList::Look> shown_;
    /// The screen as drawn by the first pieces of a look only, those under a figure that moves while what lies under
    /// it stands (Nuvi breathing in her room): a part where only she and what lies over her changed is copied from it
    /// and drawn from her up. It holds only where those pieces stand as they stood when it was drawn.
    struct Kept {
        std::shared_ptr<Texture> picture;
        DrawList::Look look;      ///< Its pieces are those under the boundary.
        size_t figuresUnder = 0;  ///< Pieces of figures under it: the boundary is the start of the next.
    };
    std::optional<Kept> kept_;
    /// The boundary that the largest part asked for in the last frame, if any.
    std::optional<size_t> keptAskedFor_;
    int framesSinceKept_ = 0;  ///< Frames drawn in parts since it was drawn.
    /// What a still of the screen under a panel was copied from: the pieces of the look drawn before it, and the
    /// views of the passes before the one that took it.
    struct Still {
        uint64_t version = 0;  ///< Of its texture.
        DrawList::Look look;
        std::shared_ptr<TextureObject> object;  ///< Held for the next still, which begins as a copy of it.
    };
    std::optional<Still> still_;
    /// Makes the frame's still from the last one, drawing again the parts under the panel that changed since.
    void MakeStillInParts(const DrawList& list, size_t firstShown, const TextureObject& last,
                          const std::vector<PixelRect>& parts);
    /// Where the first batch shown draws the last still taken, puts what it was copied from in its place in the
    /// look, so that the frames before and after it are seen to look the same there. Gives whether it did.
    bool StandInForStill(const DrawList& list, size_t firstShown, DrawList::Look& look) const;
    /// Where a pass draws to the screen: the frame, or the kept picture while it is drawn.
    const Texture* into_ = nullptr;
    FrameCounts counts_;
    std::vector<PixelRect> drawnParts_;
    std::vector<size_t> offsets_;   ///< Of each batch's indices, in bytes.
    size_t meshTrianglesLeft_ = 0;  ///< Of this frame's meshes, still to be sent.
    size_t handOverAt_ = 0;         ///< The renderer's threads begin once this few are left; 0 when they wait.
    std::deque<Warming> warming_;
    int framesToWarmUp_ = 0;  ///< Frames drawn before warming begins: the first picture waits for none.
    bool resolveWarmed_ = false;
    std::shared_ptr<Texture> warmTarget_;
    std::vector<std::shared_ptr<Texture>> warmPictures_;  ///< By `Warming::Picture`.
    std::shared_ptr<const Shader> plainShader_;
    std::map<std::string, std::map<Features, Program>> programs_;
};

}  // namespace nuvi::gl
