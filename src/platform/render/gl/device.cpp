#include "platform/render/gl/device.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <ranges>
#include <utility>

namespace nuvi::gl {
namespace {

/// The share of a frame that warming may take, past its first variant.
constexpr std::chrono::microseconds kWarmingAFrame{4000};

/// The bars beside the viewport.
const Color kBarColor{0.29f, 0.17f, 0.34f, 1};

/// The software renderer sets up every triangle on this thread before its own threads fill any in. A frame with
/// this many triangles of meshes hands them the first half while it sets up the rest, so that the two overlap: Cake
/// Run's frame took 12% less, River Ride's and Pet Parade's 7%.
constexpr size_t kTrianglesWorthHandingOver = 6000;

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetBlend(Blend blend) {
    switch (blend) {
        case Blend::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

/// Whether some copy of a mesh reaches past where its camera's fog begins. The fog follows the depth, the clip space's
/// w, which is affine in a copy's own space, so the mesh's box bounds it exactly.
bool ReachesFog(const DrawList::Batch& batch, const View& view) {
    if (!batch.mesh || view.fog.color.a <= 0) return false;
    const Vec4 depthRow = glm::row(view.worldToClip, 3);
    const Vec3 low = batch.mesh->Min(), high = batch.mesh->Max();
    return std::ranges::any_of(batch.copies, [&](const DrawList::Batch::Copy& copy) {
        const Vec4 along = depthRow * copy.world;
        float deepest = along.w;
        for (int axis = 0; axis < 3; ++axis) deepest += std::max(along[axis] * low[axis], along[axis] * high[axis]);
        return deepest > view.fog.range.x;
    });
}

void SetUniform(GLint location, int components, const Vec4& value) {
    static constexpr decltype(&glUniform1fv) kSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    kSetters[components - 1](location, 1, glm::value_ptr(value));
}

/// How many of the look's pieces were drawn before that batch.
size_t PiecesBefore(const DrawList& list, size_t firstShown, size_t batch) {
    size_t count = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (pass.view.target) continue;
        for (const DrawList::Piece& piece : list.Pieces().subspan(pass.firstPiece, pass.pieceCount))
            count += piece.batch >= firstShown && piece.batch < batch;
    }
    return count;
}

/// How many of the passes shown drew all before that batch.
size_t PassesBefore(const DrawList& list, size_t firstShown, size_t batch) {
    size_t count = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (pass.view.target || pass.firstBatch + pass.batchCount <= firstShown) continue;
        if (pass.firstBatch + pass.batchCount > batch) break;
        ++count;
    }
    return count;
}

}  // namespace

Device::Device(bool multisample) : multisample_(multisample) {
    stream_.Create(context_);
    SetAttribute(0, &Vertex::position);
    SetAttribute(1, &Vertex::uv);
    SetAttribute(2, &Vertex::color);
    SetAttribute(3, &Vertex::place);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
}

void Device::Draw(const DrawList& list, UnreadPages pages, Redraw redraw) {
    drawnParts_.clear();
    if (!ReadAhead(list, pages)) return;
    // What an opaque rectangle over the whole screen hides is not drawn: the passes to the screen before it, and the
    // batches of its own pass before it.
    const size_t firstShown = FirstShownBatch(list);
    const bool toScreen = list.DrawsToScreen();
    PixelRect screen;
    std::vector<bool> standing;
    std::optional<std::vector<PixelRect>> stillParts;
    std::shared_ptr<TextureObject> lastStill;
    if (toScreen) {
        DrawList::Look look = list.TakeLook(firstShown);
        // A still of the screen looks as what it was copied from.
        const bool throughStill = StandInForStill(list, firstShown, look);
        screen = {0, 0, look.size.x, look.size.y};
        drawnParts_ =
            redraw == Redraw::Whole || !shown_ ? std::vector{screen} : DrawList::Changes(*shown_, look, &standing);
        if (list.snapshot) {
            // The still that the frame takes is the last one with the parts under the panel that changed drawn again,
            // where that is of the same size.
            const std::optional<Still> last = std::exchange(still_, Still{list.snapshot->into->Version(), look});
            still_->look.pieces.resize(PiecesBefore(list, firstShown, list.snapshot->beforeBatch));
            still_->look.views.resize(PassesBefore(list, firstShown, list.snapshot->beforeBatch));
            if (last && last->object && last->look.size == look.size && redraw == Redraw::Changes) {
                stillParts = DrawList::Changes(last->look, still_->look);
                lastStill = last->object;
            }
            if (stillParts && *stillParts == std::vector{screen}) stillParts.reset();
            if (!stillParts && drawnParts_.empty()) drawnParts_ = {screen};
        }
        shown_ = std::move(look);
        if (throughStill) standing.clear();
        if (drawnParts_.empty()) {
            CountWholeCalls(list, firstShown);
            return WarmSome();
        }
    }
    // Multisampling is dear, so it ends with the last pass that has meshes.
    const DrawList::Pass* lastSmooth = nullptr;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (multisample_ && pass.hasMeshes && !pass.view.target && pass.firstBatch + pass.batchCount > firstShown)
            lastSmooth = &pass;
    }
    // Parts are drawn over the last frame, so a frame that copies the screen as it stands midway, or resolves it from
    // samples, is drawn whole.
    const bool inParts = toScreen && drawnParts_ != std::vector{screen} && (!list.snapshot || stillParts) &&
                         !lastSmooth && frame_ && frame_->Size() == Vec2(screen.width, screen.height);
    if (toScreen && !inParts) drawnParts_ = {screen};
    glBindVertexArray(stream_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    // A frame drawn in parts sends only the indices of the pieces that reach them, so the whole list's are gathered
    // and sent only for a whole frame.
    indices_.clear();
    offsets_.clear();
    if (!inParts) {
        for (const DrawList::Batch& batch : list.Batches()) {
            offsets_.push_back(std::span(indices_).size_bytes());
            indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    }

    const DrawList::Batch* under = BackdropUnder(list, firstShown, lastSmooth);
    meshTrianglesLeft_ = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.mesh) meshTrianglesLeft_ += batch.mesh->Indices().size() / 3 * batch.copies.size();
    }
    handOverAt_ = meshTrianglesLeft_ >= kTrianglesWorthHandingOver ? meshTrianglesLeft_ / 2 : 0;
    const View* underView = nullptr;
    drawCalls_ = 0;
    // The passes into targets are the same as last drawn when only parts of the screen changed.
    for (const DrawList::Pass& pass : inParts ? std::span<const DrawList::Pass>() : std::span(list.Passes())) {
        const auto batches = list.Batches().subspan(pass.firstBatch, pass.batchCount);
        if (!pass.view.target && firstShown > 0 && pass.firstBatch + pass.batchCount <= firstShown) continue;
        const bool holdsUnder = under && under >= batches.data() && under < batches.data() + batches.size();
        const bool smooth = lastSmooth && &pass <= lastSmooth && !pass.view.target;
        BeginPass(pass, smooth, holdsUnder);
        for (const DrawList::Batch& batch : batches) {
            const size_t index = &batch - list.Batches().data();
            // A still of the screen is taken of the frame as drawn before that batch.
            if (list.snapshot && index == list.snapshot->beforeBatch && !pass.view.target && !smooth)
                CopyFrameInto(*list.snapshot->into);
            if (&batch == under) underView = &pass.view;
            if ((!pass.view.target && index < firstShown) || &batch == under) continue;
            ++drawCalls_;
            DrawBatch(batch, pass.view, offsets_[index]);
        }
        if (&pass != lastSmooth) continue;
        smoothFrame_.ResolveInto(Upload(*frame_));
        if (under) DrawUnder(*under, *underView, offsets_[under - list.Batches().data()]);
    }
    if (inParts && list.snapshot) MakeStillInParts(list, firstShown, *lastStill, *stillParts);
    if (inParts) DrawParts(list, firstShown, PlanParts(list, firstShown, standing));
    if (list.snapshot && list.snapshot->beforeBatch == list.Batches().size() && !lastSmooth && !inParts)
        CopyFrameInto(*list.snapshot->into);
    if (list.snapshot && still_) still_->object = list.snapshot->into->uploaded_;
    glDisable(GL_SCISSOR_TEST);
    readAhead_.clear();
    WarmSome();
}

namespace {

/// The look's piece that begins the figure of that number, counted from 0 among its pieces of figures, or the end.
size_t StartOfFigure(const std::vector<DrawList::Piece>& pieces, size_t figure) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].figure && figure-- == 0) return i;
    }
    return pieces.size();
}

}  // namespace

std::vector<Device::PartPlan> Device::PlanParts(const DrawList& list, size_t firstShown,
                                                const std::vector<bool>& standing) {
    std::vector<PartPlan> plans;
    for (const PixelRect& part : drawnParts_) plans.push_back({part});
    const DrawList::Look& look = *shown_;
    // Depth is not kept, so the meshes of a screen would have nothing to be tested against.
    const bool meshes = std::ranges::any_of(
        list.Passes(), [](const DrawList::Pass& pass) { return !pass.view.target && pass.hasMeshes; });
    if (kept_ && (meshes || kept_->look.size != look.size || kept_->look.layoutScale != look.layoutScale ||
                  kept_->look.views != look.views || kept_->look.targets != look.targets))
        kept_.reset();
    if (meshes || standing.size() != look.pieces.size()) return plans;
    // The largest part holds the figure that moves, mostly: what lies under its first piece that changed may be kept.
    const PixelRect largest =
        std::ranges::max_element(plans, {}, [](const PartPlan& plan) { return plan.part.Area(); })->part;
    std::optional<size_t> figure;  // The number of the figure, among those of the look.
    size_t boundary = 0, under = 0, figuresUnder = 0;
    for (size_t i = 0; i < look.pieces.size(); ++i) {
        if (look.pieces[i].box.Intersect(largest).Empty()) {
            figuresUnder += look.pieces[i].figure;
            continue;
        }
        if (!standing[i] && look.pieces[i].figure) {
            figure = figuresUnder;
            boundary = StartOfFigure(look.pieces, figuresUnder);
            break;
        }
        figuresUnder += look.pieces[i].figure;
        ++under;
    }
    // A few layers under it are worth a copy, which costs about as much as one.
    constexpr size_t kLayersWorthKeeping = 3;
    if (under < kLayersWorthKeeping) figure.reset();
    int64_t held = 0;
    for (const PartPlan& plan : kept_ ? SplitOverKept(largest) : std::vector<PartPlan>())
        held += plan.overKept ? plan.part.Area() : 0;
    // It is kept anew when it no longer holds most of the largest part, and the same figure has asked for it in two
    // frames running, so that a change that comes once costs nothing more; and not more often than every so many
    // frames, as drawing it costs about a whole frame, where what lies under a figure may change in every frame.
    constexpr int kFramesBetweenPictures = 30;
    const bool holds = held * 2 >= largest.Area();
    const std::optional<size_t> asked = std::exchange(keptAskedFor_, holds ? std::nullopt : figure);
    ++framesSinceKept_;
    if (!holds && figure && figure == asked && (!kept_ || framesSinceKept_ >= kFramesBetweenPictures)) {
        framesSinceKept_ = 0;
        if (!kept_ || kept_->picture->Size() != Vec2(look.size))
            kept_ = Kept{Texture::MakeTarget(look.size.x, look.size.y)};
        kept_->look = look;
        kept_->look.pieces.resize(boundary);
        kept_->figuresUnder = *figure;
        into_ = kept_->picture.get();
        DrawParts(list, firstShown, {{{0, 0, look.size.x, look.size.y}, 0, boundary}});
        into_ = nullptr;
        ++counts_.keptDrawn;
    }
    if (!kept_) return plans;
    std::vector<PartPlan> split;
    for (const PartPlan& plan : plans) {
        for (const PartPlan& piece : SplitOverKept(plan.part)) {
            split.push_back(piece);
            counts_.partsOverKept += piece.overKept;
        }
    }
    return split;
}

std::vector<Device::PartPlan> Device::SplitOverKept(const PixelRect& part) const {
    // The pieces under the figure now, against those kept: where they are the same, in the same order, the kept
    // picture holds what they draw; around those that came, went or changed, the part is drawn whole.
    DrawList::Look now = *shown_;
    const size_t boundary = StartOfFigure(now.pieces, kept_->figuresUnder);
    now.pieces.resize(boundary);
    std::vector<PixelRect> differ;
    for (const PixelRect& rect : DrawList::Changes(kept_->look, now)) {
        if (const PixelRect inside = rect.Intersect(part); !inside.Empty()) differ.push_back(inside);
    }
    if (!std::ranges::any_of(now.pieces,
                             [&](const DrawList::Piece& piece) { return !piece.box.Intersect(part).Empty(); }))
        return {{part}};
    std::vector<PixelRect> over{part}, next;
    for (const PixelRect& cut : differ) {
        next.clear();
        for (const PixelRect& rect : over) Subtract(rect, cut, next);
        over.swap(next);
    }
    constexpr size_t kMostParts = 12;
    if (differ.size() + over.size() > kMostParts) return {{part}};
    std::vector<PartPlan> plans;
    for (const PixelRect& rect : differ) plans.push_back({rect});
    for (const PixelRect& rect : over) plans.push_back({rect, boundary, std::numeric_limits<size_t>::max(), true});
    return plans;
}

void Device::MakeStillInParts(const DrawList& list, size_t firstShown, const TextureObject& last,
                              const std::vector<PixelRect>& parts) {
    TextureObject& made = Upload(*list.snapshot->into);
    made.BindAsTarget(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, last.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, made.width, made.height, 0, 0, made.width, made.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    made.opaque = true;
    if (parts.empty()) return;
    std::vector<PartPlan> plans;
    for (const PixelRect& part : parts) plans.push_back({part, 0, still_->look.pieces.size()});
    into_ = list.snapshot->into;
    DrawParts(list, firstShown, plans);
    into_ = nullptr;
}

bool Device::StandInForStill(const DrawList& list, size_t firstShown, DrawList::Look& look) const {
    if (!still_ || firstShown >= list.Batches().size() || look.pieces.empty()) return false;
    const DrawList::Batch& cover = list.Batches()[firstShown];
    if (!cover.state.style.texture || cover.state.style.texture->Version() != still_->version ||
        still_->look.size != look.size)
        return false;
    look.pieces.erase(look.pieces.begin());
    look.pieces.insert(look.pieces.begin(), still_->look.pieces.begin(), still_->look.pieces.end());
    look.views.insert(look.views.begin(), still_->look.views.begin(), still_->look.views.end());
    return true;
}

void Device::DrawParts(const DrawList& list, size_t firstShown, const std::vector<PartPlan>& plans) {
    // Each part draws only the pieces that reach it, a call for each batch that has some: a frame's few small changes
    // cost a few small calls.
    struct Call {
        size_t batch;
        size_t offset;  ///< In the parts' indices, in bytes.
        size_t count;
    };
    std::vector<Call> calls;
    std::vector<std::vector<const DrawList::Piece*>> reaching(list.Batches().size());
    std::vector<std::vector<Call>> callsOfParts;
    indices_.clear();
    for (const PartPlan& plan : plans) {
        for (auto& pieces : reaching) pieces.clear();
        // The pieces of the look are those to the screen from the first shown batch.
        size_t inLook = 0;
        for (const DrawList::Pass& pass : list.Passes()) {
            if (pass.view.target) continue;
            for (const DrawList::Piece& piece : list.Pieces().subspan(pass.firstPiece, pass.pieceCount)) {
                if (piece.batch < firstShown) continue;
                const size_t at = inLook++;
                if (at >= plan.firstPiece && at < plan.endPiece && !piece.box.Intersect(plan.part).Empty())
                    reaching[piece.batch].push_back(&piece);
            }
        }
        calls.clear();
        for (size_t batch = 0; batch < reaching.size(); ++batch) {
            if (reaching[batch].empty()) continue;
            const size_t from = indices_.size();
            const std::vector<uint32_t>& all = list.Batches()[batch].indices;
            for (const DrawList::Piece* piece : reaching[batch])
                indices_.insert(indices_.end(), all.begin() + piece->firstIndex,
                                all.begin() + piece->firstIndex + piece->indexCount);
            calls.push_back({batch, from * sizeof(uint32_t), indices_.size() - from});
        }
        callsOfParts.push_back(calls);
    }
    glBindVertexArray(stream_.vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < plans.size(); ++i) {
        const PixelRect& part = plans[i].part;
        if (plans[i].overKept) CopyKept(part);
        auto next = callsOfParts[i].begin();
        for (const DrawList::Pass& pass : list.Passes()) {
            if (pass.view.target || (firstShown > 0 && pass.firstBatch + pass.batchCount <= firstShown)) continue;
            BeginPass(pass, false, false, &part, plans[i].overKept);
            for (; next != callsOfParts[i].end() && next->batch < pass.firstBatch + pass.batchCount; ++next) {
                const DrawList::Batch& batch = list.Batches()[next->batch];
                const Program& program = UseProgram(batch, pass.view);
                glUniformMatrix4fv(program.worldToClip, 1, false, glm::value_ptr(pass.view.worldToClip));
                if (!ApplyState(batch, program, &part)) continue;
                if (batch.mesh) {
                    DrawMesh(batch, program, pass.view);
                    continue;
                }
                glBindVertexArray(stream_.vertexArray);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(next->count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(next->offset));
            }
        }
    }
    CountWholeCalls(list, firstShown);
}

void Device::CountWholeCalls(const DrawList& list, size_t firstShown) {
    drawCalls_ = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        const size_t from = pass.view.target ? pass.firstBatch : std::max(pass.firstBatch, firstShown);
        for (size_t index = from; index < pass.firstBatch + pass.batchCount; ++index) {
            const DrawList::Batch& batch = list.Batches()[index];
            drawCalls_ += batch.mesh ? MeshCalls(batch) : 1;
        }
    }
}

void Device::DrawBatch(const DrawList::Batch& batch, const View& view, size_t offset, const PixelRect* part) {
    const Program& program = UseProgram(batch, view);
    glUniformMatrix4fv(program.worldToClip, 1, false, glm::value_ptr(view.worldToClip));
    if (!ApplyState(batch, program, part)) return;
    if (batch.mesh) return DrawMesh(batch, program, view);
    glBindVertexArray(stream_.vertexArray);
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

int Device::MeshCalls(const DrawList::Batch& batch) {
    int calls = 0;
    const auto copies = std::span(batch.copies);
    for (size_t first = 0; first < copies.size(); ++calls) {
        const bool mirrored = glm::determinant(glm::mat3(copies[first].world)) < 0;
        size_t count = 0;
        while (count < Program::kCopiesACall && first + count < copies.size() &&
               (glm::determinant(glm::mat3(copies[first + count].world)) < 0) == mirrored)
            ++count;
        first += count;
    }
    return calls;
}

bool Device::Busy() const { return !warming_.empty() || early_ || !soon_.empty() || !reading_.empty(); }

void Device::WarmUp(const std::vector<std::shared_ptr<const Shader>>& shaders) {
    warming_.clear();
    framesToWarmUp_ = 1;
    using enum Warming::Picture;
    for (const std::shared_ptr<const Shader>& shader : shaders) {
        // Each draws pages, pictures made in the game, glyphs and plain colour, masked or not; a picture that
        // hides what is behind it is drawn without blending.
        for (const bool masked : {false, true}) {
            for (const Warming::Picture picture : {Page, Bitmap, SquareBitmap, None}) {
                for (const bool blended : {true, false}) {
                    if (blended || !masked)
                        warming_.push_back({shader, {.textured = picture != None, .masked = masked}, blended, picture});
                }
            }
        }
    }
}

void Device::WarmSlots(const std::shared_ptr<const Shader>& shader, uint32_t filledSlots, uint32_t madeSlots) {
    for (const bool masked : {false, true})
        warming_.push_back({shader,
                            {.textured = true, .masked = masked, .filledSlots = filledSlots},
                            true,
                            Warming::Picture::Page,
                            madeSlots});
}

void Device::WarmSome() {
    if (warming_.empty() || framesToWarmUp_-- > 0) return;
    const auto start = std::chrono::steady_clock::now();
    do {
        Warm(warming_.front());
        warming_.pop_front();
    } while (!warming_.empty() && std::chrono::steady_clock::now() - start < kWarmingAFrame);
    if (multisample_ && !resolveWarmed_) WarmResolve();
}

void Device::WarmResolve() {
    // The driver builds its own shader for the first resolve of a multisampled frame, which would otherwise take the
    // first frame of a 3D game.
    resolveWarmed_ = true;
    // Sides that are not powers of two, as a screen's seldom are.
    constexpr int kSide = 6;
    const std::shared_ptr<Texture> target = Texture::MakeTarget(kSide, kSide);
    SmoothTarget smooth;
    smooth.Bind({kSide, kSide});
    glDisable(GL_SCISSOR_TEST);
    ClearColor(Color{0, 0, 0, 0});
    smooth.ResolveInto(Upload(*target));
}

void Device::Warm(const Warming& warming) {
    constexpr int kSide = 4;
    if (!warmTarget_) {
        warmTarget_ = Texture::MakeTarget(kSide, kSide);
        // The driver builds apart for a texture with smaller levels, and for sides that are powers of two. A
        // page's sides seldom are.
        for (const int side : {kSide + 2, kSide + 2, kSide})
            warmPictures_.push_back(std::make_shared<Texture>(Bitmap(side, side)));
        warmPictures_[static_cast<size_t>(Warming::Picture::Page)]->mipmaps = true;
    }
    const Features& features = warming.features;
    const Program& program =
        programs_[warming.shader->file].try_emplace(features, *warming.shader, features).first->second;
    TextureObject& target = Upload(*warmTarget_);
    target.BindAsTarget(false);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    Enable(GL_BLEND, warming.blended);
    SetBlend(Blend::Alpha);
    glUseProgram(program.id);
    const Mat4 identity(1);
    glUniformMatrix4fv(program.worldToClip, 1, false, glm::value_ptr(identity));
    if (features.textured) BindTexture(Program::kMainUnit, *warmPictures_.at(static_cast<size_t>(warming.picture)));
    const Texture& page = *warmPictures_[static_cast<size_t>(Warming::Picture::Page)];
    if (features.masked) BindTexture(Program::kMaskUnit, page);
    for (size_t slot = 0; slot < warming.shader->slots.size(); ++slot) {
        const Texture& made = *warmPictures_[static_cast<size_t>(Warming::Picture::SquareBitmap)];
        if (features.filledSlots >> slot & 1)
            BindTexture(Program::kFirstSlotUnit + static_cast<int>(slot), warming.madeSlots >> slot & 1 ? made : page);
    }
    const std::array<Vertex, 3> corners{Vertex{{-1, -1, 0}}, Vertex{{3, -1, 0}}, Vertex{{-1, 3, 0}}};
    const std::array<uint32_t, 3> order{0, 1, 2};
    glBindVertexArray(stream_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof order, order.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, order.size(), GL_UNSIGNED_INT, nullptr);
}

size_t Device::FirstShownBatch(const DrawList& list) {
    return list.LastCover([this](const Texture& texture) { return Upload(texture).opaque; }).value_or(0);
}

const DrawList::Batch* Device::BackdropUnder(const DrawList& list, size_t firstShown,
                                             const DrawList::Pass* lastSmooth) {
    if (!lastSmooth) return nullptr;
    const auto passes = std::span(list.Passes());
    const DrawList::Pass* first = nullptr;
    const DrawList::Batch* under = nullptr;
    for (const DrawList::Pass& pass : passes.first(lastSmooth - passes.data() + 1)) {
        if (pass.view.target || pass.firstBatch + pass.batchCount <= firstShown) continue;
        if (!first) first = &pass;
        if (first->firstBatch < firstShown) return nullptr;
        for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
            // What multiplies with what is below it needs the backdrop there already.
            if (batch.state.style.blend == Blend::Multiply) return nullptr;
            const Texture* texture = batch.state.style.texture;
            if (batch.backdrop && &pass == first && !under && (!texture || Upload(*texture).opaque)) under = &batch;
        }
    }
    return under;
}

void Device::DrawUnder(const DrawList::Batch& batch, const View& view, size_t offset) {
    ++drawCalls_;
    const Program& program = UseProgram(batch, view);
    glUniformMatrix4fv(program.worldToClip, 1, false, glm::value_ptr(view.worldToClip));
    ApplyState(batch, program);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glBindVertexArray(stream_.vertexArray);
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

void Device::CopyFrameInto(const Texture& target) {
    if (!frame_ || target.Size() != frame_->Size()) return;
    TextureObject& frame = Upload(*frame_);
    TextureObject& copy = Upload(target);
    copy.BindAsTarget(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, copy.width, copy.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Every pass to the screen keeps its alpha whole.
    copy.opaque = true;
    frame.BindAsTarget(false);
}

const Texture& Device::TargetOf(const View& view) {
    if (view.target) return *view.target;
    if (into_) return *into_;
    if (!frame_ || frame_->Size() != glm::floor(view.size)) frame_ = Texture::MakeTarget(view.size.x, view.size.y);
    return *frame_;
}

void Device::CopyKept(const PixelRect& part) {
    TextureObject& frame = Upload(*frame_);
    frame.BindAsTarget(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Upload(*kept_->picture).framebuffer);
    glDisable(GL_SCISSOR_TEST);
    const int right = part.x + part.width, top = part.y + part.height;
    glBlitFramebuffer(part.x, part.y, right, top, part.x, part.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::BeginPass(const DrawList::Pass& pass, bool smooth, bool clearToNothing, const PixelRect* part, bool keep) {
    glDisable(GL_SCISSOR_TEST);
    TextureObject& target = Upload(TargetOf(pass.view));
    smooth ? smoothFrame_.Bind({target.width, target.height}) : target.BindAsTarget(pass.hasMeshes);
    glViewport(0, 0, target.width, target.height);
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(part->x, part->y, part->width, part->height);
    }
    if (!keep && clearToNothing) {
        ClearColor(Color{0, 0, 0, 0});
    } else if (!keep && pass.view.clear) {
        ClearColor(*pass.view.clear);
    }
    Enable(GL_DEPTH_TEST, pass.hasMeshes);
    if (pass.hasMeshes) {
        glDepthMask(true);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

const Program& Device::UseProgram(const DrawList::Batch& batch, const View& view) {
    const DrawStyle& style = batch.state.style;
    Features features{.lit = batch.mesh != nullptr,
                      .textured = style.texture != nullptr,
                      .masked = batch.state.mask != nullptr,
                      .fogged = ReachesFog(batch, view),
                      .plainMesh = batch.mesh && !style.texture && !style.material};
    if (style.material) {
        features.filledSlots = style.material->ReadSlots();
    } else if (!plainShader_) {
        plainShader_ = Shader::Load("plain");
    }
    const Shader& shader = style.material ? style.material->GetShader() : *plainShader_;
    const Program& program = programs_[shader.file].try_emplace(features, shader, features).first->second;
    glUseProgram(program.id);
    return program;
}

void Device::BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Upload(texture).texture);
}

void Device::BindPicture(int unit, GLint frame, const Sprite& picture) {
    BindTexture(unit, *picture.texture);
    // A picture that fills its texture has no neighbours to keep out, and may repeat.
    constexpr float kEndless = 1e6f;
    const bool whole = picture.uv == Rect{{0, 0}, {1, 1}} && picture.trimmed == Rect{{0, 0}, picture.size};
    const Vec2 origin = picture.TextureCoordinate({0, 0});
    const Vec4 values[] = {
        {origin, picture.TextureCoordinate(picture.size) - origin},
        whole ? Vec4(-kEndless, -kEndless, kEndless, kEndless) : Vec4(picture.uv.min, picture.uv.max)};
    glUniform4fv(frame, 2, glm::value_ptr(values[0]));
}

bool Device::ApplyState(const DrawList::Batch& batch, const Program& program, const PixelRect* part) {
    const auto& [style, clip, mask] = batch.state;
    std::optional<PixelRect> scissor;
    if (clip) {
        const glm::ivec2 low = glm::round(clip->min), size = glm::ivec2(glm::round(clip->max)) - low;
        scissor = PixelRect{low.x, low.y, std::max(size.x, 0), std::max(size.y, 0)};
    }
    if (part) {
        scissor = scissor ? scissor->Intersect(*part) : *part;
        if (scissor->Empty()) return false;
    }
    if (batch.mesh && batch.meshPicture) {
        BindPicture(Program::kMainUnit, program.mainFrame, *batch.meshPicture);
    } else if (style.texture) {
        BindTexture(Program::kMainUnit, *style.texture);
    }
    if (const Material* material = style.material) {
        for (size_t i = 0; i < program.uniforms.size(); ++i) {
            SetUniform(program.uniforms[i], material->GetShader().uniforms[i].components, material->Values()[i]);
        }
        for (size_t i = 0; i < program.slotFrames.size(); ++i) {
            if (program.features.filledSlots >> i & 1) {
                BindPicture(Program::kFirstSlotUnit + i, program.slotFrames[i], *material->Slots()[i]);
            }
        }
    }
    if (mask) {
        BindPicture(Program::kMaskUnit, program.maskFrame, *mask->sprite);
        glUniformMatrix4fv(program.worldToMask, 1, false, glm::value_ptr(mask->worldToPlace));
        glUniform1f(program.maskOutside, mask->outside);
    }

    const bool opaque = !batch.faded && !mask && !style.material && style.blend == Blend::Alpha &&
                        (!style.texture || style.texture->uploaded_->opaque);
    Enable(GL_BLEND, !opaque);
    SetBlend(style.blend);
    Enable(GL_CULL_FACE, batch.mesh);
    glDepthMask(batch.mesh && !batch.faded);
    Enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    return true;
}

void Device::DrawMesh(const DrawList::Batch& batch, const Program& program, const View& view) {
    glUniform1f(program.gloss, batch.gloss);
    glUniform3fv(program.eye, 1, glm::value_ptr(view.position));
    glUniform3fv(program.toLight, 1, glm::value_ptr(view.toLight));
    glUniform4fv(program.fogColor, 1, glm::value_ptr(view.fog.color));
    glUniform2fv(program.fogRange, 1, glm::value_ptr(view.fog.range));
    glBindVertexArray(Upload(*batch.mesh).vertexArray);
    // A mirrored copy turns its triangles the other way, so copies go to GL in runs of one facing.
    std::array<Mat4, Program::kCopiesACall> worlds;
    std::array<glm::mat3, Program::kCopiesACall> normals;
    std::array<Color, Program::kCopiesACall> colors;
    const auto copies = std::span(batch.copies);
    for (size_t first = 0; first < copies.size();) {
        const bool mirrored = glm::determinant(glm::mat3(copies[first].world)) < 0;
        int count = 0;
        for (; count < Program::kCopiesACall && first + count < copies.size(); ++count) {
            const DrawList::Batch::Copy& copy = copies[first + count];
            const glm::mat3 basis(copy.world);
            if ((glm::determinant(basis) < 0) != mirrored) break;
            // The cofactors turn normals as the inverse transpose would, and also exist for a flattened mesh.
            normals[count] = glm::mat3(glm::cross(basis[1], basis[2]), glm::cross(basis[2], basis[0]),
                                       glm::cross(basis[0], basis[1])) *
                             (mirrored ? -1.0f : 1.0f);
            worlds[count] = copy.world;
            colors[count] = copy.color;
        }
        glUniformMatrix4fv(program.localToWorld, count, false, glm::value_ptr(worlds[0]));
        glUniformMatrix3fv(program.normalToWorld, count, false, glm::value_ptr(normals[0]));
        glUniform4fv(program.meshColor, count, glm::value_ptr(colors[0]));
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->Indices().size(), GL_UNSIGNED_INT, nullptr, count);
        meshTrianglesLeft_ -= std::min(meshTrianglesLeft_, batch.mesh->Indices().size() / 3 * count);
        if (handOverAt_ > 0 && meshTrianglesLeft_ <= handOverAt_) {
            glFlush();
            handOverAt_ = 0;
        }
        first += count;
        drawCalls_ += first < copies.size();
    }
}

void Device::CopyFrameToWindow(PixelRect viewport, const std::vector<PixelRect>& parts) {
    if (frame_) Upload(*frame_).BindAsTarget(false);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const bool sameSize = frame_ && frame_->Size() == Vec2(viewport.width, viewport.height);
    if (!parts.empty() && sameSize) {
        for (const PixelRect& part : parts) {
            glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, viewport.x + part.x,
                              viewport.y + part.y, viewport.x + part.x + part.width, viewport.y + part.y + part.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        return;
    }
    // The viewport lies in the middle of the window, so it fills the window where it has no bars.
    if (!frame_ || viewport.x > 0 || viewport.y > 0) ClearColor(kBarColor);
    if (!frame_) return;
    glBlitFramebuffer(0, 0, frame_->Width(), frame_->Height(), viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace nuvi::gl
