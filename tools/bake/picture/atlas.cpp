/*
 * Packs sprites onto shared pages with an index of where each one lies, and cuts them out again by
 * that index. WriteAtlas gives large sprites their own page and places the rest, tallest first, on
 * the first page with room. Pages hold only pointers to the sprites, so the caller's list must
 * stay in place until they are written. ReadAtlas relies on the column order that Page::Write
 * uses.
 */
#include "bake/picture/atlas.h"

#include <algorithm>
#include <cmath>

#include "bake/core/parallel.h"

namespace nuvi::bake {
namespace {

constexpr const char* kIndex = "sprites.tsv";

/// A picture this large (a background) is loaded by itself, not along with its folder's small things.
constexpr int kOwnPagePixels = 600'000;

/// A page that is filled from the top, each sprite as high up as it fits.
class Page {
public:
    Page(int width, int padding) : padding_(padding), filled_(width) {}

    bool TryAdd(const Sprite& sprite) {
        const int width = sprite.image.width + 2 * padding_, height = sprite.image.height + 2 * padding_;
        // Starting at the page limit means "no place found": a sprite wider than the page never
        // enters the loop and is refused below.
        Area best{0, kLargestPage, width, height};
        for (int x = 0; x + width <= std::ssize(filled_); ++x) {
            // A start as far down as the column to its left cannot give a higher place than that
            // one, so only the first of a level run is tried.
            if (x > 0 && filled_[x] == filled_[x - 1]) continue;
            // The sprite rests on the lowest-reaching column beneath it. With columns taken to 4 4
            // 4 0 0 0 0 2 2 2, one that is 4 wide lands at x 3, y 0.
            const int y = *std::max_element(&filled_[x], &filled_[x] + width);
            if (y < best.y) best = {x, y, width, height};
        }
        if (best.y + height > kLargestPage) return false;
        // Any gap above the sprite is given up, as only one depth is kept per column.
        std::fill_n(&filled_[best.x], width, best.y + height);
        width_ = std::max(width_, best.x + width);
        placed_.emplace_back(&sprite, best);
        return true;
    }

    /// Returns its lines of the index. The file is named after its first sprite.
    std::string Write(const fs::path& folder) const {
        const std::string file = fmt::format("pages/{}.png", placed_[0].first->name);
        Image image(width_, std::ranges::max(filled_));
        std::string lines;
        for (const auto& [sprite, area] : placed_) {
            // The crop starts outside the sprite by the padding, while the index gives the
            // position within it, so a reader gets the sprite without its border.
            image.Paste(sprite->image.Crop({-padding_, -padding_, area.width, area.height}), area.x, area.y);
            lines +=
                fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", sprite->name, file, area.x + padding_, area.y + padding_,
                            sprite->image.width, sprite->image.height, sprite->layout.ToColumns());
        }
        image.Save(folder / file);
        return lines;
    }

private:
    int padding_;
    int width_ = 0;
    /// For each column, how far down it is taken.
    std::vector<int> filled_;
    std::vector<std::pair<const Sprite*, Area>> placed_;
};

}  // namespace

void WriteAtlas(const std::vector<Sprite>& sprites, const fs::path& folder) {
    std::vector<Page> pages;
    std::vector<const Sprite*> shared;
    double area = 0;
    int widest = 0;
    for (const Sprite& sprite : sprites) {
        const int width = sprite.image.width + 2 * kPadding, height = sprite.image.height + 2 * kPadding;
        if (sprite.ownPage || width * height > kOwnPagePixels || std::max(width, height) > kLargestPage) {
            pages.emplace_back(sprite.image.width, 0).TryAdd(sprite);
            continue;
        }
        shared.push_back(&sprite);
        area += width * height;
        widest = std::max(widest, width);
    }

    // Stable, so sprites of equal height keep their order and the same input gives the same pages.
    std::ranges::stable_sort(shared, std::greater(), [](const Sprite* sprite) { return sprite->image.height; });
    // Aims at a page slightly wider than high: 1,000,000 pixels in all give a width of 1200.
    // `widest` cannot exceed the limit, since larger sprites were taken out above, so the clamp's
    // bounds are in order.
    const int pageWidth = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, kLargestPage);
    // An index rather than an iterator, because adding pages may move them in memory.
    const auto firstShared = std::ssize(pages);
    for (const Sprite* sprite : shared) {
        // TryAdd places the sprite as it answers, and none_of stops at the first page that
        // accepts.
        if (std::none_of(pages.begin() + firstShared, pages.end(), [&](Page& page) { return page.TryAdd(*sprite); })) {
            pages.emplace_back(pageWidth, kPadding).TryAdd(*sprite);
        }
    }

    std::vector<std::string> lines(pages.size());
    ParallelFor(pages.size(), [&](size_t i) { lines[i] = pages[i].Write(folder); });
    WriteFile(folder / kIndex, fmt::format("{}", fmt::join(lines, "")));
}

std::vector<Sprite> ReadAtlas(const fs::path& folder, const std::vector<std::string>& prefixes) {
    std::vector<Sprite> sprites;
    std::map<std::string, Image> pages;
    for (const std::string& line : Split(ReadFile(folder / kIndex), "\n")) {
        // A line begins with the sprite's name, so the whole line can be tested. With no prefixes,
        // nothing is chosen.
        if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return line.starts_with(prefix); }))
            continue;
        const auto columns = Split(line, "\t");
        const std::string& page = columns.at(1);
        if (!pages.contains(page)) pages[page] = Image::Load(folder / page);
        const auto number = [&](size_t column) { return std::stoi(columns.at(column)); };
        // Columns 2 to 5 are x, y, width and height; the layout takes all that follow.
        sprites.push_back(
            {columns[0], pages[page].Crop({number(2), number(3), number(4), number(5)}),
             SpriteLayout::FromColumns(fmt::format("{}", fmt::join(columns.begin() + 6, columns.end(), " ")))});
    }
    std::ranges::sort(sprites, {}, &Sprite::name);
    return sprites;
}

}  // namespace nuvi::bake
