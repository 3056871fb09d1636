/*
 * Rasterizes each glyph once and packs its distance field into texture pages, on shelves filled
 * from left to right. The task that `MakeAside` starts only computes fields; `entries_` and the
 * pages change on the calling thread, when `Find` or the next `MakeAside` collects a finished
 * batch. Map nodes do not move, so the entries that `Find` returns stay good as more are added.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/assets/assets.h"

namespace nuvi {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;

}  // namespace

const Font& GlyphAtlas::GetFont(bool bold) {
    if (!fonts_[bold]) fonts_[bold] = LoadAsset<Font>(bold ? "bold" : "main");
    return *fonts_[bold];
}

const Material& GlyphAtlas::GetMaterial() {
    if (!material_) material_ = LoadAsset<Material>("text");
    return *material_;
}

// A future from `std::async` waits for its task when destroyed. Raising the flag first ends that
// wait after the glyph in hand rather than after the whole batch.
GlyphAtlas::~GlyphAtlas() { *stopAside_ = true; }

const GlyphAtlas::Entry& GlyphAtlas::Find(bool bold, uint32_t glyph) {
    if (!entries_.contains({bold, glyph})) TakeWhatIsMadeAside();
    const auto [entry, isNew] = entries_.try_emplace({bold, glyph});
    // A glyph without ink keeps its empty entry, so it is not rasterized again at each request.
    if (isNew) entry->second = Add(GetFont(bold).Rasterize(glyph));
    return entry->second;
}

void GlyphAtlas::MakeAside(std::u32string_view characters) {
    TakeWhatIsMadeAside();
    // One batch runs at a time. Characters asked for during it are not queued; `Find` makes them
    // when they are drawn.
    if (aside_.valid()) return;
    std::vector<std::pair<bool, uint32_t>> wanted;
    std::vector<std::string> files;
    // Bold comes first, so `files[0]` is the bold font. The task swaps the two, so that
    // `fonts[bold]` finds the main font at index 0.
    for (const bool bold : {true, false}) {
        const Font& font = GetFont(bold);
        files.push_back(font.File());
        for (const char32_t character : characters) {
            if (!font.Has(character)) continue;
            for (const Font::Glyph& glyph : font.Shape(std::u32string_view(&character, 1))) {
                if (!entries_.contains({bold, glyph.id})) wanted.emplace_back(bold, glyph.id);
            }
        }
    }
    std::ranges::sort(wanted);
    wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());
    aside_ = std::async(std::launch::async, [wanted = std::move(wanted), files, stop = stopAside_] {
        // A font of its own: one font's faces are not to be used on two threads.
        const Font fonts[2] = {Font(files[1]), Font(files[0])};
        std::vector<MadeAside> made;
        for (const auto& [bold, glyph] : wanted) {
            if (*stop) break;
            made.push_back({bold, glyph, fonts[bold].Rasterize(glyph)});
        }
        return made;
    });
}

void GlyphAtlas::TakeWhatIsMadeAside() {
    // The wait of zero only polls, so a batch still under way does not hold up the frame.
    if (!aside_.valid() || aside_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::vector<MadeAside> made;
    try {
        made = aside_.get();
    } catch (const std::exception&) {
        return;  // A font that cannot be read is reported when it is drawn with.
    }
    for (const MadeAside& glyph : made) {
        // `Find` may have made the glyph itself while the batch ran; then its entry stays and the
        // second field takes no room on a page.
        const auto [entry, isNew] = entries_.try_emplace({glyph.bold, glyph.glyph});
        if (isNew) entry->second = Add(glyph.field);
    }
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::DistanceField& field) {
    if (field.pixels.empty()) return {};
    // A field 72 wide at x 980 would end at 1052, past the side of 1024, so a new shelf starts:
    // below one at y 0 that is 90 high, at y 91. The exchange also resets the height for the new
    // shelf.
    if (next_.x + field.width > kPageSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (pages_.empty() || next_.y + field.height > kPageSide) {
        pages_.push_back(std::make_unique<Texture>(Bitmap(kPageSide, kPageSide)));
        next_ = {0, 0};
        shelfHeight_ = 0;
    }
    const glm::ivec2 corner = next_;
    next_.x += field.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, field.height);

    Bitmap& page = pages_.back()->Edit({corner.x, corner.y, field.width, field.height});
    for (int y = 0; y < field.height; ++y) {
        // The field's rows run from the top but the page's from the bottom, so that `uv.min`
        // belongs to the bottom left of `box`.
        const uint8_t* row = &field.pixels[(field.height - 1 - y) * field.width];
        for (int x = 0; x < field.width; ++x) {
            page.pixels[(corner.y + y) * kPageSide + corner.x + x] = {255, 255, 255, row[x]};
        }
    }
    const Vec2 side(kPageSide);
    return {
        pages_.back().get(), field.box, {Vec2(corner) / side, (Vec2(corner) + Vec2(field.width, field.height)) / side}};
}

}  // namespace nuvi
