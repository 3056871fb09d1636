/*
 * Collects what a frame draws as passes made of batches, and works out which parts of the screen
 * differ between two frames. BeginPass must come before anything is added. Sprites, quads and
 * triangles then go through Place, while meshes take their own path in AddMesh. Each addition
 * joins a batch of the same state where that cannot change what covers what, and leaves a piece
 * that holds its box and a digest of its looks. TakeLook copies out the pieces of the screen, and
 * Changes compares two such looks to find the rectangles to draw again.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ranges>
#include <unordered_map>

#include "platform/scene/run.h"

namespace nuvi {
namespace {

// How many of the latest batches Place looks through for one to join, which bounds its work in a
// long list.
constexpr size_t kBatchesSearched = 64;

/// Folds values into a digest, eight bytes at a time.
class Digest {
public:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        if (size > 0) {
            uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            // The number of bytes left over goes into the top byte, which on a little-endian
            // machine seven bytes at most leave free, so one zero byte and two zero bytes give
            // different digests.
            Mix(word ^ size << 56);
        }
    }
    template <class T>
    requires(std::is_standard_layout_v<T> && !std::is_pointer_v<T>) void Add(const T& value) {
        AddBytes(&value, sizeof value);
    }
    void Add(const void* pointer) { Add(reinterpret_cast<uintptr_t>(pointer)); }
    uint64_t Value() const { return value_; }

private:
    void Mix(uint64_t word) {
        // The multiplication carries low bits up and the shift brings high ones back down. Each
        // step starts from the value before it, so the order of the words counts.
        value_ = (value_ ^ word) * 0x9e3779b97f4a7c15;
        value_ ^= value_ >> 29;
    }

    uint64_t value_ = 0xcbf29ce484222325;
};

// A missing sprite still adds a word, so filling or emptying a slot changes the digest.
void AddPicture(Digest& digest, const Sprite* sprite) {
    if (!sprite) return digest.Add(uint64_t{0});
    digest.Add(sprite->texture ? sprite->texture->Version() : 0);
    digest.Add(sprite->uv);
    digest.Add(sprite->trimmed);
    digest.Add(sprite->size);
}

/// All that a state decides of the pixels drawn with it.
uint64_t StateDigest(const DrawList::State& state) {
    Digest digest;
    const DrawStyle& style = state.style;
    digest.Add(style.texture ? style.texture->Version() : 0);
    digest.Add(style.blend);
    if (const Material* material = style.material) {
        // The shader counts by its address, the material's values by their bytes.
        digest.Add(&material->GetShader());
        digest.Add(material->blend);
        digest.AddBytes(material->Values().data(), std::span(material->Values()).size_bytes());
        for (const std::shared_ptr<Sprite>& slot : material->Slots()) AddPicture(digest, slot.get());
    }
    digest.Add(state.clip.value_or(Rect::Nothing()));
    if (state.mask) {
        AddPicture(digest, state.mask->sprite);
        digest.Add(state.mask->worldToPlace);
        digest.Add(state.mask->outside);
    }
    return digest.Value();
}

// When this differs between two frames, Changes gives up on parts and asks for the whole screen.
uint64_t ViewDigest(const View& view) {
    Digest digest;
    digest.Add(view.worldToClip);
    digest.Add(view.position);
    digest.Add(view.rotation);
    digest.Add(view.size);
    digest.Add(view.target ? view.target->Version() : 0);
    digest.Add(view.clear.has_value());
    digest.Add(view.clear.value_or(Color{0}));
    digest.Add(view.toLight);
    digest.Add(view.fog);
    return digest.Value();
}

/// The whole pixels that a box in pixels touches, and one more around them.
PixelRect PixelsAround(const Rect& box) {
    const glm::ivec2 low = glm::floor(box.min) - 1.0f, high = glm::ceil(box.max) + 1.0f;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A few rectangles around `boxes`, or the whole screen where they would cover much of it.
std::vector<PixelRect> Gather(const std::vector<PixelRect>& boxes, const PixelRect& whole) {
    // The boxes mark tiles of the screen, which are then taken in rectangles, and those joined while too many.
    constexpr int kTile = 16;
    constexpr size_t kMostParts = 16;
    constexpr double kWholeShare = 0.6;
    // Each part draws again every batch that reaches it: on the software renderer, a part of the living room costs
    // as much as drawing some 96 x 96 pixels more.
    constexpr int64_t kWorthAPart = 96 * 96;
    // Rounded up so that a partial tile at the edge counts: 540 x 960 pixels make 34 x 60 tiles.
    // The boxes must already be cut to the screen, as Changes does, since a negative corner would
    // fall outside `marked`.
    const glm::ivec2 tiles = (glm::ivec2(whole.width, whole.height) + kTile - 1) / kTile;
    std::vector<bool> marked(static_cast<size_t>(tiles.x) * tiles.y);
    for (const PixelRect& box : boxes) {
        if (box.Empty()) continue;
        const glm::ivec2 low = glm::ivec2(box.x, box.y) / kTile;
        // The last pixel of a box lies one before its end: a box from x 20 with a width of 30 ends
        // at pixel 49 and marks columns 1 to 3.
        const glm::ivec2 high = glm::min((glm::ivec2(box.x + box.width, box.y + box.height) - 1) / kTile, tiles - 1);
        for (int y = low.y; y <= high.y; ++y)
            std::fill_n(marked.begin() + y * tiles.x + low.x, high.x - low.x + 1, true);
    }
    // Runs of marked tiles in each row, each joined to the one just below it that spans the same columns.
    std::vector<PixelRect> parts;
    std::vector<size_t> below;  // The parts that end in the row before, by their first column.
    for (int y = 0; y < tiles.y; ++y) {
        std::vector<size_t> here;
        for (int x = 0; x < tiles.x;) {
            if (!marked[y * tiles.x + x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < tiles.x && marked[y * tiles.x + x]) ++x;
            const PixelRect run{from * kTile, y * kTile, (x - from) * kTile, kTile};
            const auto joined = std::ranges::find_if(
                below, [&](size_t part) { return parts[part].x == run.x && parts[part].width == run.width; });
            if (joined != below.end()) {
                parts[*joined].height += kTile;
                here.push_back(*joined);
            } else {
                here.push_back(parts.size());
                parts.push_back(run);
            }
        }
        below = std::move(here);
    }
    JoinRects(parts, kWorthAPart, kMostParts);
    int64_t area = 0;
    for (PixelRect& part : parts) {
        // Tiles at the far edges may reach past the screen, so parts are cut to it before their
        // area counts.
        part = part.Intersect(whole);
        area += part.Area();
    }
    // For 540 x 960 the limit is 311040 pixels; above it a single part for the whole screen
    // replaces the list.
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(whole.Area())) return {whole};
    return parts;
}

// The middle of a sprite that would need this many tiles or more along an axis is stretched
// instead, which bounds the number of quads.
constexpr int kMostTiles = 256;

/// A stretch of a sprite along one axis: where it is drawn, and which layout pixels it shows.
struct Strip {
    float from, to;
    float sourceFrom, sourceTo;
};

/// Cuts one axis of a sprite into the strips that fill its box, leaving out what was trimmed away.
void CutStrips(const Sprite& sprite, const SpriteDraw& draw, int axis, std::vector<Strip>& strips) {
    strips.clear();
    // Cuts a stretch to the trimmed source and moves its drawn ends in proportion. With layout
    // pixels 0 to 100 drawn from 0 to 200 and trimmed to 10 to 90, the scale is 2 and the strip
    // runs from 20 to 180.
    const auto add = [&](float from, float to, float sourceFrom, float sourceTo) {
        const float first = std::max(sourceFrom, sprite.trimmed.min[axis]);
        const float last = std::min(sourceTo, sprite.trimmed.max[axis]);
        if (from == to || last < first) return;
        // A source of no width, as when the borders use up the whole sprite, shows one line across
        // the stretch; the division below would be by zero.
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
    // Borders of 20 and 20 in a box 20 wide lower a pixel size of 1 to 0.5, so each takes 10. Both
    // axes are tried whichever one is being cut, so that columns and rows arrive at the same
    // scale.
    for (int i : {0, 1}) {
        if (borders[i] > 0) pixel = std::min(pixel, std::max(draw.box.Size()[i], 0.0f) / borders[i]);
    }
    const float low = sprite.border[axis], high = sprite.border[axis + 2];
    const float innerFrom = from + low * pixel, innerTo = to - high * pixel;
    const float tile = (size - low - high) * draw.pixelSize;
    add(from, innerFrom, 0, low);
    if (draw.fill == SpriteFill::Tiled && tile * kMostTiles > innerTo - innerFrom) {
        // The second condition ends the loop if a tile is too small to move the float on. The last
        // tile is cut at the end of the middle: 25 units in tiles of 10 give 10, 10 and 5.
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
    // What is seen lies between -w and w on each axis, so a box is ruled out only if all eight
    // corners are beyond the same side. One that merely passes by a corner of the view still
    // counts as seen.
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

// `batches_` keeps its entries and only the count goes to 0; NewBatch fills them again, so the
// memory of their vectors is reused.
void DrawList::Clear() {
    vertices_.clear();
    pieces_.clear();
    passes_.clear();
    traced_.clear();
    batchCount_ = 0;
    placements_ = 0;
    words_ = 0;
    snapshot.reset();
}

void DrawList::BeginPass(const View& view) {
    passes_.push_back({view, batchCount_, 0, pieces_.size()});
    clips_.clear();
    // Zero may name a batch of an earlier pass, but Place never searches below `firstOpenBatch_`,
    // set next, so batches are not shared between passes.
    topBatch_.fill(0);
    firstOpenBatch_ = batchCount_;
    tint = kWhite;
    mask = nullptr;
}

// Indices count from 0 within `vertices`: with 100 vertices held already, index 2 is stored as
// 102. So `first` is read before Place appends the vertices, and the indices are added after it,
// as Place records where in the batch the piece begins. When Place returns null it has added
// nothing, and the last piece belongs to something else.
void DrawList::AddTriangles(const DrawStyle& style, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    const uint32_t first = vertices_.size();
    Digest order;
    order.AddBytes(indices.data(), indices.size_bytes());
    Batch* batch = Place(style, vertices, order.Value());
    if (!batch) return;
    std::vector<uint32_t>& into = batch->indices;
    const size_t end = into.size();
    into.resize(end + indices.size());
    std::ranges::transform(indices, into.begin() + end, [first](uint32_t index) { return first + index; });
    pieces_.back().indexCount = static_cast<uint32_t>(indices.size());
}

// The four corners of each quad must go around it: with 8 vertices held, the next quad becomes 8,
// 9, 10 and 8, 10, 11. Fewer than four left over make no triangle. The joining order is fixed, so
// unlike in AddTriangles it needs no digest.
void DrawList::AddQuads(const DrawStyle& style, std::span<const Vertex> vertices) {
    const uint32_t first = vertices_.size();
    Batch* batch = Place(style, vertices);
    if (!batch) return;
    const size_t end = batch->indices.size();
    for (uint32_t i = first; i + 3 < vertices_.size(); i += 4) {
        batch->indices.insert(batch->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    pieces_.back().indexCount = static_cast<uint32_t>(batch->indices.size() - end);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& world, const SpriteDraw& draw) {
    // The tint is only tested here, to leave out what cannot be seen; Place applies it to the
    // vertices, and doing so here too would tint them twice. The test for an empty trim also keeps
    // the divisions below from dividing by zero.
    if (draw.color.a * tint.a <= 0 || sprite.trimmed.Empty()) return;
    static thread_local std::vector<Strip> columns, rows;
    static thread_local std::vector<Vertex> quads;
    CutStrips(sprite, draw, 0, columns);
    CutStrips(sprite, draw, 1, rows);

    const Rgba color = ToRgba(draw.color);
    const Vec3 right(world[0]), up(world[1]), origin(world[3]);
    const Vec2 uvPerPixel = sprite.uv.Size() / sprite.trimmed.Size(), placePerPixel = 1.0f / sprite.size;
    // Where layout pixel 0 would lie in the texture, even if it was trimmed away. With a trim from
    // 10 to 90 and a uv from 0 to 0.8, each pixel is 0.01 and the origin is -0.1, so pixel 10
    // samples 0 and pixel 90 samples 0.8.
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

// Meshes do not pass through Place, so the tint, the test for being in view, the choice of batch
// and the piece are all dealt with here. Copies may differ in place and colour within a batch, but
// not in picture, gloss, state or whether they are faded.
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
        // Among solid meshes the depth test settles what is in front, so joining an early batch is
        // harmless. A faded mesh blends with what lies behind it, so it may only join the batch
        // just before.
        index = pass.firstBatch;
        while (index < batchCount_ && !same(batches_[index])) ++index;
    }
    // If nothing matched, `index` equals `batchCount_`, which is where NewBatch puts the new
    // batch, so `index` names the right one either way.
    Batch& batch = index < batchCount_ ? batches_[index] : NewBatch(state);
    if (batch.copies.empty()) {
        batch.mesh = &mesh;
        batch.meshPicture = picture;
        batch.gloss = gloss;
        batch.faded = faded;
    }
    batch.copies.push_back({world, color});
    const PixelRect box = MeshBox(mesh, world);
    Digest digest;
    digest.Add(StateDigest(state));
    digest.Add(mesh.Serial());
    digest.Add(world);
    digest.Add(color);
    digest.Add(gloss);
    AddPicture(digest, picture);
    AddPiece(box, digest.Value(), index);
    pass.hasMeshes = true;
    pass.onlySolidMeshes = pass.onlySolidMeshes && !faded;
    pass.farthestMesh = std::max(pass.farthestMesh, *depth);
    // Closes all batches so far to Place, so that nothing flat added later is drawn ahead of this
    // mesh.
    firstOpenBatch_ = batchCount_;
    if (tracing_) traced_.push_back({index, source});
}

// Projects the eight corners of the mesh's box and takes the pixels around them, cut to the clip
// or the view. The result may be larger than what the mesh covers, never smaller, as Changes
// relies on it to know where pixels may differ.
PixelRect DrawList::MeshBox(const Mesh& mesh, const Mat4& world) const {
    const View& view = CurrentView();
    const Rect limit = clips_.empty() ? Rect{{0, 0}, view.size} : clips_.back();
    const Mat4 localToClip = view.worldToClip * world;
    Rect box = Rect::Nothing();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = localToClip * Vec4(point, 1);
        // Behind the eye it may reach anywhere.
        if (!(clip.w > 0)) return PixelsAround(limit);
        const Vec2 pixel = (Vec2(clip) * (0.5f / clip.w) + 0.5f) * view.size;
        box = box.Unite({pixel, pixel});
    }
    return PixelsAround(box.Intersect(limit));
}

// The piece begins where the batch's indices end at this moment, so this must run before they are
// added. The count starts at 0, for AddTriangles or AddQuads to fill in; for a mesh it stays 0.
void DrawList::AddPiece(const PixelRect& box, uint64_t digest, size_t batch) {
    const auto indices = static_cast<uint32_t>(batches_[batch].indices.size());
    pieces_.push_back({box, digest, static_cast<uint32_t>(batch), indices, 0, figure});
    ++passes_.back().pieceCount;
}

bool DrawList::DrawsToScreen() const {
    return std::ranges::any_of(passes_, [](const Pass& pass) { return !pass.view.target; });
}

// Leaves out batches before `firstShown`. If one screen pass has batches 0 to 4, the next 5 to 9,
// and `firstShown` is 7, the first pass is dropped with its view and the second gives only the
// pieces of batches 7 to 9.
DrawList::Look DrawList::TakeLook(size_t firstShown) const {
    Look look{.layoutScale = Screen::LayoutScale()};
    Digest targets;
    // Passes are numbered as they stand in the list, hidden or not, so that a piece keeps its digest while what lies
    // under it is shown by a still of it.
    size_t screenPass = 0;
    for (const Pass& pass : passes_) {
        const auto pieces = std::span(pieces_).subspan(pass.firstPiece, pass.pieceCount);
        // Passes into targets fold into one digest, with no regard to `firstShown`, because a
        // change in a target may show anywhere; Changes then asks for the whole screen.
        if (pass.view.target) {
            targets.Add(ViewDigest(pass.view));
            for (const Piece& piece : pieces) targets.Add(piece.digest);
            continue;
        }
        look.size = glm::floor(pass.view.size);
        ++screenPass;
        if (pass.firstBatch + pass.batchCount <= firstShown) continue;
        look.views.push_back(ViewDigest(pass.view));
        for (const Piece& piece : pieces) {
            if (piece.batch < firstShown) continue;
            Digest digest;
            digest.Add(piece.digest);
            digest.Add(screenPass);
            look.pieces.push_back({.box = piece.box, .digest = digest.Value(), .figure = piece.figure});
        }
    }
    look.targets = targets.Value();
    return look;
}

// Returns no parts for equal looks, the whole screen where size, scale, views or targets differ,
// and otherwise rectangles around the pieces that did not stand. If given, `standing` gets one
// flag for each piece of `after`, in its order.
std::vector<PixelRect> DrawList::Changes(const Look& before, const Look& after, std::vector<bool>* standing) {
    const PixelRect whole{0, 0, after.size.x, after.size.y};
    if (before.size != after.size || before.layoutScale != after.layoutScale || before.views != after.views ||
        before.targets != after.targets) {
        if (standing) standing->assign(after.pieces.size(), false);
        return {whole};
    }
    if (before.pieces == after.pieces) {
        if (standing) standing->assign(after.pieces.size(), true);
        return {};
    }
    // The most pieces that stand in both frames in the same order keep their pixels; where the others lie, the frames
    // may differ.
    std::unordered_map<uint64_t, std::vector<size_t>> earlier;  // By digest, the last first.
    // Filled from the back, so that `back()` is the earliest piece not yet paired and equal pieces
    // pair up in order.
    for (size_t i = before.pieces.size(); i-- > 0;) earlier[before.pieces[i].digest].push_back(i);
    struct Pair {
        size_t now, then;
    };
    std::vector<Pair> pairs;
    for (size_t i = 0; i < after.pieces.size(); ++i) {
        const auto found = earlier.find(after.pieces[i].digest);
        if (found == earlier.end() || found->second.empty() || before.pieces[found->second.back()] != after.pieces[i])
            continue;
        pairs.push_back({i, found->second.back()});
        found->second.pop_back();
    }
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    // The pairs that end the longest runs of each length found so far, in which the earlier pieces keep their order.
    std::vector<size_t> ends;
    std::vector<size_t> previous(pairs.size(), kNone);
    for (size_t k = 0; k < pairs.size(); ++k) {
        // Finds the longest run of pairs whose earlier places rise. From A B C to B A C the
        // earlier places are 1, 0, 2: B starts a run, A replaces it as the better end of length 1,
        // and C extends A. So A and C stand, and B is drawn again, as it now lies on the other
        // side of A. Places are distinct, so no two pairs tie.
        const auto at = std::ranges::lower_bound(ends, pairs[k].then, {}, [&](size_t end) { return pairs[end].then; });
        if (at != ends.begin()) previous[k] = *std::prev(at);
        if (at == ends.end()) {
            ends.push_back(k);
        } else {
            *at = k;
        }
    }
    std::vector<bool> keptNow(after.pieces.size()), keptThen(before.pieces.size());
    for (size_t k = ends.empty() ? kNone : ends.back(); k != kNone; k = previous[k]) {
        keptNow[pairs[k].now] = true;
        keptThen[pairs[k].then] = true;
    }
    std::vector<PixelRect> boxes;
    for (size_t i = 0; i < after.pieces.size(); ++i) {
        // A piece that moved marks two boxes: here where it is now, and below where it was, so
        // that what it uncovered is drawn again.
        if (!keptNow[i]) boxes.push_back(after.pieces[i].box.Intersect(whole));
    }
    for (size_t i = 0; i < before.pieces.size(); ++i) {
        if (!keptThen[i]) boxes.push_back(before.pieces[i].box.Intersect(whole));
    }
    if (standing) *standing = std::move(keptNow);
    return Gather(boxes, whole);
}

void DrawList::PushClip(const Rect& rect, const Mat4& world) {
    const auto corner = [&](float x, float y) { return Vertex{world * Vec4(x, y, 0, 1)}; };
    const Vertex corners[] = {corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y),
                              corner(rect.max.x, rect.max.y), corner(rect.min.x, rect.max.y)};
    // ScreenBox cuts to the clip on top of the stack, so a nested clip can only shrink it. A
    // turned rectangle clips to the upright box around it.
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
            // Minimum and maximum are taken again here because the view may turn an axis over,
            // which swaps the two corners.
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        return box.Intersect(limit);
    }
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = view.worldToClip * Vec4(vertex.position, 1);
        // A vertex at or behind the eye has no place on the screen, so the box becomes the whole
        // limit rather than one too small.
        if (!(clip.w > 0)) return limit;
        const Vec2 pixel = (Vec2(clip) * (0.5f / clip.w) + 0.5f) * view.size;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box.Intersect(limit);
}

/// Whether the vertices are one plain, opaque rectangle on the screen with the whole view inside it, and if so its
/// nearest depth.
std::optional<float> DrawList::DepthOfCover(const State& state, std::span<const Vertex> vertices) const {
    // Each of these could let something show through or change the shape. The texture is not
    // looked at here; LastCover asks its caller whether that is opaque.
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
        // A side that runs more than 0.01 pixels along both axes is slanted, so the corners make
        // no upright rectangle.
        if (std::min(std::abs(side.x), std::abs(side.y)) > kNear) return std::nullopt;
    }
    const Vec2 low = glm::min(corners[0], corners[2]), high = glm::max(corners[0], corners[2]);
    if (!glm::all(glm::lessThanEqual(low, Vec2(kNear))) || !glm::all(glm::greaterThanEqual(high, view.size - kNear)))
        return std::nullopt;
    return nearest;
}

// Searches from the end, so the first hit is the last cover drawn to the screen. Passes into
// targets are skipped, as they hide nothing there.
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
    // Sorted and without repeats, so neither the order of the batches nor how many share a state
    // matters. A sprite that only moves about in view leaves the digest as it was, while another
    // texture, an edit to one or another mesh changes it.
    std::ranges::sort(states);
    states.erase(std::ranges::unique(states).begin(), states.end());
    Digest digest;
    for (const uint64_t state : states) digest.Add(state);
    digest.Add(words_);
    return digest.Value();
}

// Folds the words into those noted before, so their order counts. Words in a pass that draws into
// a target are ignored, as ScreenDigest covers the screen alone.
void DrawList::NoteWords(std::string_view words) {
    if (passes_.empty() || passes_.back().view.target) return;
    Digest digest;
    digest.Add(words_);
    digest.AddBytes(words.data(), words.size());
    words_ = digest.Value();
}

DrawList::State DrawList::CurrentState(const DrawStyle& style) const {
    State state{style, clips_.empty() ? std::nullopt : std::optional(clips_.back()), mask};
    // Alpha in the style gives way to the material's own blend; any other blend in the style wins
    // over the material.
    if (style.material && style.blend == Blend::Alpha) state.style.blend = style.material->blend;
    return state;
}

// Takes the next entry, old or new, and clears what an earlier frame left in it. The gloss and
// picture are not reset: AddMesh sets them when a batch has no copies yet.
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

// Puts vertices into the earliest batch they can join without changing what covers what, and
// returns it for the caller to add indices to. `topBatch_` divides the view into cells and holds
// the last batch drawn in each. Returns null, with nothing recorded, if the box is empty or the
// tint is fully transparent.
DrawList::Batch* DrawList::Place(const DrawStyle& style, std::span<const Vertex> vertices, uint64_t more) {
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
    // The search may not start before the last batch under these vertices, or they would be drawn
    // beneath it. With 100 batches, none closed, and cells whose tops are 3 and 50, it starts at
    // 50; with no top above 36 it starts at 36, the last 64. The inner minimum keeps the unsigned
    // difference from wrapping when there are fewer than 64.
    size_t index = std::max<size_t>(
        {firstOpenBatch_, static_cast<size_t>(covered), batchCount_ - std::min(batchCount_, kBatchesSearched)});
    while (!backdrop && index < batchCount_ && !(batches_[index].state == state)) ++index;
    if (backdrop) index = batchCount_;
    Batch& batch = index < batchCount_ ? batches_[index] : NewBatch(state);
    // The search began no lower than any top in these cells, so within a pass a top never falls.
    forEachCell([&](int& top) { top = static_cast<int>(index); });
    ++placements_;
    if (cover && !pass.hasMeshes) {
        batch.coversView = true;
        batch.coverPlacement = placements_;
    }
    batch.backdrop = backdrop;
    // A backdrop has a batch to itself, closed at once so that nothing later joins it.
    if (backdrop) firstOpenBatch_ = batchCount_;
    if (tracing_) traced_.push_back({index, source});

    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const bool tinted = tint != kWhite;
    const auto placed = std::span(vertices_).subspan(first);
    for (Vertex& vertex : placed) {
        // The tint goes in before the digest is taken below, so that a change of tint alone makes
        // a different piece.
        if (tinted) vertex.color = ToRgba(ToColor(vertex.color) * tint);
        batch.faded |= vertex.color.a < 255;
    }
    Digest digest;
    digest.Add(StateDigest(state));
    digest.Add(more);
    digest.AddBytes(placed.data(), placed.size_bytes());
    AddPiece(PixelsAround(box), digest.Value(), index);
    return &batch;
}

}  // namespace nuvi
