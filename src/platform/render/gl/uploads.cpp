// The part of Device that moves pixels and meshes to GL and back.
#include "platform/render/gl/device.h"

#include <malloc.h>
#include <sys/resource.h>

#include <bit>
#include <future>
#include <semaphore>
#include <utility>

#include "platform/scene/run.h"

namespace nuvi::gl {
namespace {

/// Smaller levels would mix the neighbours of an atlas.
constexpr int kMipLevels = 4;
/// Threads that read pictures side by side.
constexpr int kReaders = 4;
/// A page that takes longer is waited for.
constexpr std::chrono::milliseconds kLongestHold{250};
/// Pixels made in the game are sent to GL at most this many a frame, while the last frame stands: a larger change is
/// sent in strips, and a picture that would pass the frame's share waits for the next.
constexpr int kStripPixels = 1 << 20;
/// What GL may hold before pages are read ahead of need. The four everyday rooms take some 60 MB at 540 x 960, and
/// the living room's side scenes the rest.
constexpr size_t kEarlyBudget = 96u << 20;
/// The niceness of a thread that reads a page ahead of need: it gives way to the game and to the frame's own pages.
constexpr int kEarlyNiceness = 10;

std::counting_semaphore<kReaders> g_readers(kReaders);

/// A reader's turn among the others.
struct ReaderTurn {
    ReaderTurn() { g_readers.acquire(); }
    ~ReaderTurn() { g_readers.release(); }
    ReaderTurn(const ReaderTurn&) = delete;
    ReaderTurn& operator=(const ReaderTurn&) = delete;
};

/// Gives whether all were opaque.
bool Premultiply(std::vector<Rgba>& pixels) {
    bool opaque = true;
    for (Rgba& pixel : pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scaled = [alpha = pixel.a](uint8_t value) -> uint8_t { return (value * alpha + 127) / 255; };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return opaque;
}

/// Halves premultiplied pixels, each new one the mean of four. GL's smaller levels round their size down.
Bitmap Halve(const Bitmap& from, bool roundUp = true) {
    const auto halved = [roundUp](int size) { return roundUp ? (size + 1) / 2 : std::max(size / 2, 1); };
    Bitmap half(halved(from.width), halved(from.height));
    for (int y = 0; y < half.height; ++y) {
        const int y0 = 2 * y, y1 = std::min(y0 + 1, from.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(x0 + 1, from.width - 1);
            const Rgba a = from.At(x0, y0), b = from.At(x1, y0), c = from.At(x0, y1), d = from.At(x1, y1);
            const auto mean = [](int p, int q, int r, int s) { return static_cast<uint8_t>((p + q + r + s + 2) / 4); };
            half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

/// Halved as the screen needs, with the smaller levels that a texture with `levels` shows at a distance.
Device::Prepared Prepare(Bitmap pixels, int halvings, int levels, bool whole = true) {
    const bool opaque = Premultiply(pixels.pixels);
    std::optional<Coverage> coverage;
    if (whole) coverage.emplace(pixels);
    for (int i = 0; i < halvings; ++i) pixels = Halve(pixels);
    Device::Prepared prepared{std::move(pixels), opaque, {}, std::move(coverage)};
    for (int level = 1; level < levels; ++level)
        prepared.smaller.push_back(Halve(level == 1 ? prepared.pixels : prepared.smaller.back(), false));
    return prepared;
}

/// The art is drawn for the layout's size. On a screen of half that size or less a baked picture is halved, which
/// leaves as many of its pixels to each pixel of the screen as the full picture has on a screen of the full size,
/// and takes a quarter of the memory.
int HalvingsFor(const Texture& texture, bool keptWhole) {
    if (texture.IsTarget() || Screen::LayoutScale() <= 0) return 0;
    if (texture.seenSize != Vec2{0}) {
        const Vec2 seen = texture.seenSize * Screen::LayoutScale();
        int halvings = 0;
        for (Vec2 size = texture.Size();
             halvings < kMipLevels - 1 && glm::all(glm::greaterThanEqual(size / 2.0f, seen)); size /= 2.0f) {
            ++halvings;
        }
        return halvings;
    }
    if (!texture.mipmaps || keptWhole) return 0;
    int halvings = 0;
    for (float scale = Screen::LayoutScale(); scale <= 0.501f && halvings < kMipLevels - 1; scale *= 2) ++halvings;
    return halvings;
}

glm::ivec2 HalvedSize(const Texture& texture, int halvings) {
    glm::ivec2 size(std::max(texture.Width(), 1), std::max(texture.Height(), 1));
    for (int i = 0; i < halvings; ++i) size = (size + 1) / 2;
    return size;
}

/// A halved atlas has narrower gaps between its pictures, so it gets as many fewer levels.
int LevelsFor(const Texture& texture, int halvings) {
    if (!texture.mipmaps) return 1;
    const glm::ivec2 size = HalvedSize(texture, halvings);
    return std::min(kMipLevels - halvings,
                    static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))));
}

std::shared_ptr<TextureObject> Allocate(const Texture& texture, const std::shared_ptr<Context>& context, int halvings) {
    auto object = std::make_shared<TextureObject>();
    object->context = context;
    const glm::ivec2 size = HalvedSize(texture, halvings);
    object->width = size.x;
    object->height = size.y;
    object->halvings = halvings;
    object->bytes = sizeof(Rgba) * object->width * object->height * (texture.mipmaps ? 4 : 3) / 3;
    context->textureBytes += object->bytes;

    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &object->texture);
    glBindTexture(GL_TEXTURE_2D, object->texture);
    glTexStorage2D(GL_TEXTURE_2D, LevelsFor(texture, halvings), GL_RGBA8, object->width, object->height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return object;
}

/// The file's pixels, read on another thread. One that cannot be read gives none and is left to the draw, whose
/// upload reports it.
std::future<std::optional<Device::Prepared>> ReadAside(std::filesystem::path file, int halvings, int levels,
                                                       bool early = false) {
    return std::async(std::launch::async, [file = std::move(file), halvings, levels, early] {
        // On Linux the niceness is the calling thread's own.
        if (early) setpriority(PRIO_PROCESS, 0, kEarlyNiceness);
        const ReaderTurn turn;
        try {
            return std::optional{Prepare(Bitmap::ReadPng(file), halvings, levels)};
        } catch (const std::exception&) {
            return std::optional<Device::Prepared>{};
        }
    });
}

bool IsReady(const std::future<std::optional<Device::Prepared>>& pixels) {
    return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

size_t Device::BytesHeld(const Texture& texture) {
    const int halvings = HalvingsFor(texture, texture.edited_);
    return sizeof(Rgba) * texture.Width() * texture.Height() * 4 / 3 >> 2 * halvings;
}

bool Device::IsUnread(const Texture& texture) {
    return !texture.file_.empty() && texture.bitmap_.pixels.empty() &&
           !(texture.uploaded_ && !texture.uploaded_->context.expired());
}

void Device::ReadSoon(const std::vector<std::shared_ptr<const Texture>>& textures) {
    soon_.clear();
    for (const std::shared_ptr<const Texture>& texture : textures) {
        if (texture && IsUnread(*texture)) soon_.push_back(texture);
    }
}

bool Device::ReadEarly() {
    bool handedOver = false;
    if (early_ && IsReady(early_->reading.pixels)) {
        std::optional<Prepared> pixels = early_->reading.pixels.get();
        const std::shared_ptr<const Texture> texture = early_->texture.lock();
        const bool stillWanted = pixels && texture && early_->reading.file == texture->file_ && IsUnread(*texture) &&
                                 early_->reading.halvings == HalvingsFor(*texture, texture->edited_);
        early_.reset();
        if (stillWanted) {
            readAhead_.emplace(texture.get(), std::move(*pixels));
            Upload(*texture);
        }
        handedOver = true;
    }
    // A frame's own pages come first, and one early page at a time.
    if (early_ || !reading_.empty()) return handedOver;
    while (!soon_.empty() && !early_) {
        const std::shared_ptr<const Texture> texture = soon_.front().lock();
        soon_.pop_front();
        if (!texture || !IsUnread(*texture)) continue;
        const int halvings = HalvingsFor(*texture, texture->edited_);
        if (context_->textureBytes + BytesHeld(*texture) > kEarlyBudget) {
            soon_.clear();
            break;
        }
        early_ =
            EarlyReading{texture, Reading{texture->file_, halvings,
                                          ReadAside(texture->file_, halvings, LevelsFor(*texture, halvings), true)}};
    }
    return handedOver;
}

bool Device::ReadAhead(const DrawList& list, UnreadPages pages) {
    std::vector<const Texture*> unread;
    const auto consider = [&](const Texture* texture) {
        if (!texture || !IsUnread(*texture)) return;
        if (std::ranges::find(unread, texture) == unread.end()) unread.push_back(texture);
    };
    bool sending = false;
    std::vector<const Texture*> strips;
    FrameShare share{kStripPixels, {}};
    const auto send = [&](const Texture* texture) {
        if (pages == UnreadPages::HoldFrame && texture && std::ranges::find(strips, texture) == strips.end()) {
            strips.push_back(texture);
            sending |= SendStrip(*texture, share);
        }
    };
    for (const DrawList::Batch& batch : list.Batches()) {
        consider(batch.state.style.texture);
        send(batch.state.style.texture);
        if (batch.meshPicture) consider(batch.meshPicture->texture.get());
        if (!batch.state.style.material) continue;
        for (const std::shared_ptr<Sprite>& slot : batch.state.style.material->Slots()) {
            if (!slot) continue;
            consider(slot->texture.get());
            send(slot->texture.get());
        }
    }
    const auto ready = [](const Reading& reading) { return IsReady(reading.pixels); };
    // What a frame no longer shows is dropped once its reader is done; another texture may since stand at its
    // address, which then reads its own file.
    std::erase_if(reading_, [&](const auto& pair) {
        return ready(pair.second) && std::ranges::find(unread, pair.first) == unread.end();
    });
    for (const Texture* texture : unread) {
        const int halvings = HalvingsFor(*texture, texture->edited_);
        auto found = reading_.find(texture);
        if (found != reading_.end() && (found->second.file != texture->file_ || found->second.halvings != halvings)) {
            found->second.pixels.wait();
            reading_.erase(found);
            found = reading_.end();
        }
        if (found != reading_.end()) continue;
        // A page that was being read early is now wanted at once.
        if (early_ && early_->texture.lock().get() == texture && early_->reading.file == texture->file_ &&
            early_->reading.halvings == halvings) {
            reading_.emplace(texture, std::move(early_->reading));
            early_.reset();
            continue;
        }
        reading_.emplace(texture, Reading{texture->file_, halvings,
                                          ReadAside(texture->file_, halvings, LevelsFor(*texture, halvings))});
    }

    // Each is sent to GL as soon as it is ready, which keeps few decoded pictures in memory at once.
    bool handedOver = false;
    const auto handOver = [&](const Texture* texture) {
        handedOver = true;
        std::optional<Prepared> pixels = reading_.at(texture).pixels.get();
        reading_.erase(texture);
        if (!pixels) return;
        readAhead_.emplace(texture, std::move(*pixels));
        Upload(*texture);
    };
    std::vector<const Texture*> waiting;
    for (const Texture* texture : unread) ready(reading_.at(texture)) ? handOver(texture) : waiting.push_back(texture);

    // The first frame has none before it to stand. A held frame leaves its cameras' targets as they were too, and
    // a photograph, which reads one back at once, waits for its pages.
    const auto now = std::chrono::steady_clock::now();
    const bool mayHold = pages == UnreadPages::HoldFrame && frame_ && now - holdingSince_.value_or(now) < kLongestHold;
    const bool hold = mayHold && (!waiting.empty() || sending);
    if (hold && !holdingSince_) holdingSince_ = now;
    // A frame that stands only for pictures past its share sends those within it now, or they would wait with it.
    if (hold && waiting.empty()) {
        for (const Texture* texture : share.sentWhole) Upload(*texture);
    }
    if (!hold) {
        holdingSince_.reset();
        for (const Texture* texture : waiting) handOver(texture);
    }
    if (!hold) handedOver |= ReadEarly();
    // The readers' share of the allocator still holds the pixels that were freed; give them back.
    if (handedOver) malloc_trim(0);
    return !hold;
}

bool Device::SendStrip(const Texture& texture, FrameShare& share) {
    if (texture.bitmap_.pixels.empty() || texture.target_) return false;
    const int halvings = HalvingsFor(texture, texture.edited_ || texture.file_.empty());
    const bool fresh =
        !texture.uploaded_ || texture.uploaded_->context.expired() || texture.uploaded_->halvings != halvings;
    const PixelRect area = fresh ? PixelRect{0, 0, texture.width_, texture.height_} : texture.changed_;
    const int pixels = area.width * area.height;
    if (pixels == 0) return false;
    if (pixels <= share.pixelsLeft) {
        share.pixelsLeft -= pixels;
        share.sentWhole.push_back(&texture);
        return false;
    }
    // Another picture has taken a part of this frame's share; this one is sent with the next.
    if (share.pixelsLeft < kStripPixels) return true;
    share.pixelsLeft = 0;
    // A picture with smaller levels is sent whole, with them.
    if (texture.mipmaps) {
        share.sentWhole.push_back(&texture);
        return false;
    }
    if (fresh) texture.uploaded_ = Allocate(texture, context_, halvings);
    // A halved texture takes whole blocks of rows.
    const int block = 1 << halvings;
    const int rows = std::min(std::max(kStripPixels / area.width / block, 1) * block, area.height);
    texture.changed_ = {area.x, area.y, area.width, rows};
    Upload(texture);
    texture.changed_ = {area.x, area.y + rows, area.width, area.height - rows};
    return true;
}

}  // namespace nuvi::gl

namespace nuvi {

bool Texture::KnownOpaque() const {
    return uploaded_ && !uploaded_->context.expired() && uploaded_->opaque && changed_.Empty();
}

}  // namespace nuvi

namespace nuvi::gl {

TextureObject& Device::Upload(const Texture& texture) {
    const PixelRect whole{0, 0, texture.width_, texture.height_};
    const int halvings = HalvingsFor(texture, texture.edited_ || texture.file_.empty());
    if (!texture.uploaded_ || texture.uploaded_->context.expired() || texture.uploaded_->halvings != halvings) {
        texture.uploaded_ = Allocate(texture, context_, halvings);
        texture.changed_ = whole;
    }
    TextureObject& object = *texture.uploaded_;
    const PixelRect area = std::exchange(texture.changed_, {});
    if (area.Empty()) return object;

    Prepared part;
    PixelRect sent{0, 0, object.width, object.height};
    if (const auto ready = readAhead_.find(&texture); ready != readAhead_.end()) {
        part = std::move(ready->second);
        readAhead_.erase(ready);
    } else if (texture.bitmap_.pixels.empty() && !texture.file_.empty()) {
        // A file that nobody has looked into is not kept in memory beside GL's copy.
        part = Prepare(Bitmap::ReadPng(texture.file_), halvings, LevelsFor(texture, halvings));
    } else {
        // Only the changed blocks of pixels that GL holds as one are halved and sent again.
        const int block = 1 << halvings;
        const PixelRect blocks = PixelRect{area.x / block * block, area.y / block * block,
                                           (area.x + area.width + block - 1) / block * block - area.x / block * block,
                                           (area.y + area.height + block - 1) / block * block - area.y / block * block}
                                     .Intersect(whole);
        // GL makes the smaller levels of a whole picture far slower than we do.
        part =
            Prepare(texture.Pixels().Crop(blocks), halvings, area == whole ? LevelsFor(texture, halvings) : 1, false);
        sent = {blocks.x / block, blocks.y / block, part.pixels.width, part.pixels.height};
    }
    object.opaque = part.opaque && (object.opaque || area == whole) && !texture.target_;
    if (part.coverage && !texture.file_.empty()) texture.coverage_ = std::move(part.coverage);
    glBindTexture(GL_TEXTURE_2D, object.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, sent.x, sent.y, sent.width, sent.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.pixels.data());
    // Levels made beside the pixels spare GL making them here, which in software takes longer than the rest.
    for (int level = 1; const Bitmap& smaller : part.smaller) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, smaller.width, smaller.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        smaller.pixels.data());
    }
    if (texture.mipmaps && part.smaller.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    if (texture.target_) texture.bitmap_ = {};
    return object;
}

MeshObject& Device::Upload(const Mesh& mesh) {
    if (mesh.uploaded_ && !mesh.uploaded_->context.expired()) return *mesh.uploaded_;
    mesh.uploaded_ = std::make_shared<MeshObject>();
    MeshObject& object = *mesh.uploaded_;
    object.Create(context_);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices_).size_bytes(), mesh.vertices_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices_).size_bytes(), mesh.indices_.data(), GL_STATIC_DRAW);
    SetAttribute(0, &MeshVertex::position);
    SetAttribute(1, &MeshVertex::uv);
    SetAttribute(2, &MeshVertex::color);
    SetAttribute(3, &MeshVertex::normal);
    return object;
}

Bitmap Device::Read(const Texture& target) {
    Upload(target).BindAsTarget(false);
    Bitmap bitmap(target.Width(), target.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Bitmap Device::ReadFrame() {
    if (!frame_) return {};
    Bitmap bitmap = Read(*frame_);
    for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Bitmap Device::ReadTarget(const Texture& target) {
    Bitmap bitmap = Read(target);
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [alpha = pixel.a](uint8_t value) -> uint8_t {
            return std::min(255, (value * 255 + alpha / 2) / alpha);
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    return bitmap;
}

}  // namespace nuvi::gl
