#include "platform/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace nuvi {
namespace {

constexpr size_t kBatchesSearched = 64;

/// Folds values into a digest, a byte at a time.
class Digest {
public:
    template <class T>
    requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3;
    }
    void Add(const void* pointer) { Add(reinterpret_cast<uintptr_t>(pointer)); }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325;
};
constexpr int kMostTiles = 256;

/// A stretch of a sprite along one axis: where it is drawn, and which layout pixels it shows.
struct Strip {
    float from, to;
    float sourceFrom, sourceTo;
};

/// Cuts one axis of a sprite into the strips that fill its box, leaving out what was trimmed away.
void CutStrips(const Sprite& sprite, const SpriteDraw& draw, int axis, std::vector<Strip>& strips) {
    strips.clear();
    const auto add = [&](float from, float to, float sourceFrom, float sourceTo) {
        const float first = std::max(sourceFrom, sprite.trimmed.min[axis]);
        const float last = std::min(sourceTo, sprite.trimmed.max[axis]);
        if (from == to || last < first) return;
        if (sourceFrom == sourceTo) return strips.push_back({from, to, first, last});
        const float scale = (to - from) / (sourceTo - sourceFrom);
        strips.push_back({from + (first - sourceFrom) * scale, from + (last - sourceFrom) * scale, first, last});
    };
    const float from = draw.box.min[axis], to = draw.box.max[axis], size = sprite.size[axis];
    if (draw.fill == SpriteFill::Stretched) return add(from, to, 0, size);
    if (to <= from) return;

    // Borders shrink together where the box is too small for them, so round corners stay round.
    const Vec2 borders(sprite.border[0] + sprite.border[2], sprite.border[1] + sprite.border[3]);
    float pixel = draw.pixelSize;
    for (int i : {0, 1}) {
        if (borders[i] > 0) pixel = std::min(pixel, std::max(draw.box.Size()[i], 0.0f) / borders[i]);
    }
    const float low = sprite.border[axis], high = sprite.border[axis + 2];
    const float innerFrom = from + low * pixel, innerTo = to - high * pixel;
    const float tile = (size - low - high) * draw.pixelSize;
    add(from, innerFrom, 0, low);
    if (draw.fill == SpriteFill::Tiled && tile * kMostTiles > innerTo - innerFrom) {
        for (float at = innerFrom; at < innerTo && at + tile > at; at += tile) {
            const float end = std::min(at + tile, innerTo);
            add(at, end, low, low + (end - at) / draw.pixelSize);
        }
    } else {
        add(innerFrom, innerTo, low, size - high);
    }
    add(innerTo, to, size - high, size);
}

/// Whether a mesh's box lies wholly beyond one side of the view; if not, its greatest depth.
std::optional<float> DepthInView(const Mesh& mesh, const Mat4& localToClip) {
    glm::bvec3 allBelow(true), allAbove(true);
    float farthest = -1;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = localToClip * Vec4(point, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
        // A corner behind the eye is nearer than all that is seen.
        if (clip.w > 0) farthest = std::max(farthest, clip.z / clip.w);
    }
    if (glm::any(allBelow) || glm::any(allAbove)) return std::nullopt;
    return farthest;
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    passes_.clear();
    traced_.clear();
    batchCount_ = 0;
    placements_ = 0;
    snapshot.reset();
}

void DrawList::BeginPass(const View& view) {
    passes_.push_back({view, batchCount_});
    clips_.clear();
    topBatch_.fill(0);
    firstOpenBatch_ = batchCount_;
    tint = kWhite;
    mask = nullptr;
}

void DrawList::AddTriangles(const DrawStyle& style, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    const uint32_t first = vertices_.size();
    Batch* batch = Place(style, vertices);
    if (!batch) return;
    std::vector<uint32_t>& into = batch->indices;
    const size_t end = into.size();
    into.resize(end + indices.size());
    std::ranges::transform(indices, into.begin() + end, [first](uint32_t index) { return first + index; });
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const Vertex> vertices) {
    const uint32_t first = vertices_.size();
    Batch* batch = Place(style, vertices);
    if (!batch) return;
    for (uint32_t i = first; i + 3 < vertices_.size(); i += 4) {
        batch->indices.insert(batch->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& world, const SpriteDraw& draw) {
    if (draw.color.a * tint.a <= 0 || sprite.trimmed.Empty()) return;
    static thread_local std::vector<Strip> columns, rows;
    static thread_local std::vector<Vertex> quads;
    CutStrips(sprite, draw, 0, columns);
    CutStrips(sprite, draw, 1, rows);

    const Rgba color = ToRgba(draw.color);
    const Vec3 right(world[0]), up(world[1]), origin(world[3]);
    const Vec2 uvPerPixel = sprite.uv.Size() / sprite.trimmed.Size(), placePerPixel = 1.0f / sprite.size;
    const Vec2 uvOrigin = sprite.uv.min - sprite.trimmed.min * uvPerPixel;
    const auto corner = [&](float x, float y, Vec2 source) {
        quads.push_back({origin + right * x + up * y, uvOrigin + source * uvPerPixel, color, source * placePerPixel});
    };
    quads.clear();
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            corner(column.from, row.from, {column.sourceFrom, row.sourceFrom});
            corner(column.to, row.from, {column.sourceTo, row.sourceFrom});
            corner(column.to, row.to, {column.sourceTo, row.sourceTo});
            corner(column.from, row.to, {column.sourceFrom, row.sourceTo});
        }
    }
    AddQuads({sprite.texture.get(), draw.material, draw.blend}, quads);
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& world, Color color, float gloss, const Sprite* picture,
                       const Material* material) {
    color *= tint;
    if (color.a <= 0 || mesh.Indices().empty()) return;
    const std::optional<float> depth = DepthInView(mesh, CurrentView().worldToClip * world);
    if (!depth) return;
    const State state = CurrentState({picture ? picture->texture.get() : nullptr, material});
    const bool faded = color.a < 1 || mesh.Translucent();
    Pass& pass = passes_.back();
    const auto same = [&](const Batch& batch) {
        return batch.mesh == &mesh && batch.state == state && batch.meshPicture == picture && batch.gloss == gloss &&
               batch.faded == faded;
    };
    // Copies join the batch before them; solid ones also an earlier one while only solid meshes came before.
    size_t index = batchCount_;
    if (index > pass.firstBatch && same(batches_[index - 1])) {
        --index;
    } else if (!faded && pass.onlySolidMeshes) {
        index = pass.firstBatch;
        while (index < batchCount_ && !same(batches_[index])) ++index;
    }
    Batch& batch = index < batchCount_ ? batches_[index] : NewBatch(state);
    if (batch.copies.empty()) {
        batch.mesh = &mesh;
        batch.meshPicture = picture;
        batch.gloss = gloss;
        batch.faded = faded;
    }
    batch.copies.push_back({world, color});
    pass.hasMeshes = true;
    pass.onlySolidMeshes = pass.onlySolidMeshes && !faded;
    pass.farthestMesh = std::max(pass.farthestMesh, *depth);
    firstOpenBatch_ = batchCount_;
    if (tracing_) traced_.push_back({index, source});
}

void DrawList::PushClip(const Rect& rect, const Mat4& world) {
    const auto corner = [&](float x, float y) { return Vertex{world * Vec4(x, y, 0, 1)}; };
    const Vertex corners[] = {corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y),
                              corner(rect.max.x, rect.max.y), corner(rect.min.x, rect.max.y)};
    clips_.push_back(ScreenBox(corners));
}

/// The box around vertices in pixels, cut to the view and the clip.
Rect DrawList::ScreenBox(std::span<const Vertex> vertices) const {
    const View& view = CurrentView();
    const Rect limit = clips_.empty() ? Rect{{0, 0}, view.size} : clips_.back();
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect box{Vec2(kFar), Vec2(-kFar)};
    const Mat4& m = view.worldToClip;
    if (!vertices.empty() && m[1][0] == 0 && m[2][0] == 0 && m[0][1] == 0 && m[2][1] == 0 && m[0][3] == 0 &&
        m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1) {
        // A view that keeps the axes, as the overlay's and a flat camera's do, takes each on its own, so the box
        // around the positions gives the box on the screen.
        Rect around{Vec2(kFar), Vec2(-kFar)};
        for (const Vertex& vertex : vertices) {
            around = {glm::min(around.min, Vec2(vertex.position)), glm::max(around.max, Vec2(vertex.position))};
        }
        for (const Vec2& corner : {around.min, around.max}) {
            const Vec2 pixel = (Vec2(m * Vec4(corner, 0, 1)) * 0.5f + 0.5f) * view.size;
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        return box.Intersect(limit);
    }
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = view.worldToClip * Vec4(vertex.position, 1);
        if (!(clip.w > 0)) return limit;
        const Vec2 pixel = (Vec2(clip) * (0.5f / clip.w) + 0.5f) * view.size;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box.Intersect(limit);
}

/// Whether the vertices are one plain, opaque rectangle on the screen with the whole view inside it, and if so its
/// nearest depth.
std::optional<float> DrawList::DepthOfCover(const State& state, std::span<const Vertex> vertices) const {
    if (vertices.size() != 4 || state.clip || state.mask || state.style.material || state.style.blend != Blend::Alpha ||
        tint != kWhite) {
        return std::nullopt;
    }
    const View& view = CurrentView();
    std::array<Vec2, 4> corners;
    float nearest = 1;
    for (size_t i = 0; i < 4; ++i) {
        const Vec4 clip = view.worldToClip * Vec4(vertices[i].position, 1);
        if (!(clip.w > 0) || vertices[i].color.a < 255) return std::nullopt;
        corners[i] = (Vec2(clip) * (0.5f / clip.w) + 0.5f) * view.size;
        nearest = std::min(nearest, clip.z / clip.w);
    }
    // Around a rectangle each side joins two corners that share an x or a y.
    constexpr float kNear = 0.01f;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 side = corners[(i + 1) % 4] - corners[i];
        if (std::min(std::abs(side.x), std::abs(side.y)) > kNear) return std::nullopt;
    }
    const Vec2 low = glm::min(corners[0], corners[2]), high = glm::max(corners[0], corners[2]);
    if (!glm::all(glm::lessThanEqual(low, Vec2(kNear))) || !glm::all(glm::greaterThanEqual(high, view.size - kNear)))
        return std::nullopt;
    return nearest;
}

std::optional<size_t> DrawList::LastCover(const std::function<bool(const Texture&)>& opaque) const {
    for (const Pass& pass : passes_ | std::views::reverse) {
        if (pass.view.target) continue;
        for (size_t index = pass.firstBatch + pass.batchCount; index-- > pass.firstBatch;) {
            const Texture* texture = batches_[index].state.style.texture;
            if (batches_[index].coversView && (!texture || opaque(*texture))) return index;
        }
    }
    return std::nullopt;
}

uint64_t DrawList::ScreenDigest() const {
    std::vector<uint64_t> states;
    for (const Pass& pass : passes_) {
        if (pass.view.target) continue;
        for (const Batch& batch : Batches().subspan(pass.firstBatch, pass.batchCount)) {
            const DrawStyle& style = batch.state.style;
            Digest state;
            state.Add(style.texture);
            state.Add(style.texture ? style.texture->Edits() : 0);
            if (style.material) {
                for (const std::shared_ptr<Sprite>& slot : style.material->Slots()) state.Add(slot.get());
            }
            state.Add(batch.mesh);
            states.push_back(state.Value());
        }
    }
    std::ranges::sort(states);
    states.erase(std::ranges::unique(states).begin(), states.end());
    Digest digest;
    for (const uint64_t state : states) digest.Add(state);
    return digest.Value();
}

DrawList::State DrawList::CurrentState(const DrawStyle& style) const {
    State state{style, clips_.empty() ? std::nullopt : std::optional(clips_.back()), mask};
    if (style.material && style.blend == Blend::Alpha) state.style.blend = style.material->blend;
    return state;
}

DrawList::Batch& DrawList::NewBatch(const State& state) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.state = state;
    batch.indices.clear();
    batch.faded = false;
    batch.coversView = false;
    batch.backdrop = false;
    batch.mesh = nullptr;
    batch.copies.clear();
    ++passes_.back().batchCount;
    return batch;
}

DrawList::Batch* DrawList::Place(const DrawStyle& style, std::span<const Vertex> vertices) {
    const Rect box = ScreenBox(vertices);
    if (box.Empty() || tint.a <= 0) return nullptr;

    const Vec2 cellsPerPixel = Vec2(kGridSide) / CurrentView().size;
    const glm::ivec2 low = glm::clamp(glm::ivec2(box.min * cellsPerPixel), 0, kGridSide - 1);
    const glm::ivec2 high = glm::clamp(glm::ivec2(box.max * cellsPerPixel), 0, kGridSide - 1);
    const auto forEachCell = [&](auto&& visit) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) visit(topBatch_[y * kGridSide + x]);
        }
    };
    int covered = 0;
    forEachCell([&](int top) { covered = std::max(covered, top); });

    const State state = CurrentState(style);
    Pass& pass = passes_.back();
    const std::optional<float> cover = DepthOfCover(state, vertices);
    // Meshes drawn before it are nearer than a backdrop, and the depth test hides it behind them.
    const bool backdrop = cover && pass.hasMeshes && pass.onlySolidMeshes && *cover >= pass.farthestMesh;
    pass.onlySolidMeshes = false;
    size_t index = std::max<size_t>(
        {firstOpenBatch_, static_cast<size_t>(covered), batchCount_ - std::min(batchCount_, kBatchesSearched)});
    while (!backdrop && index < batchCount_ && !(batches_[index].state == state)) ++index;
    if (backdrop) index = batchCount_;
    Batch& batch = index < batchCount_ ? batches_[index] : NewBatch(state);
    forEachCell([&](int& top) { top = static_cast<int>(index); });
    ++placements_;
    if (cover && !pass.hasMeshes) {
        batch.coversView = true;
        batch.coverPlacement = placements_;
    }
    batch.backdrop = backdrop;
    if (backdrop) firstOpenBatch_ = batchCount_;
    if (tracing_) traced_.push_back({index, source});

    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const bool tinted = tint != kWhite;
    for (Vertex& vertex : std::span(vertices_).subspan(first)) {
        if (tinted) vertex.color = ToRgba(ToColor(vertex.color) * tint);
        batch.faded |= vertex.color.a < 255;
    }
    return &batch;
}

}  // namespace nuvi
