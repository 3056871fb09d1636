/*
 * Turns a drawing into a trimmed image plus a layout that says where the image's pixels sit in the
 * drawing's box. BakeSprite asks the cache for an entry, and the work that fills one is Render: it
 * settles the box and density, draws, cuts away empty edges and writes two files. Both a fresh and
 * a cached result are then read back from those files, so what ToColumns writes must be what
 * FromColumns expects. Drawings measure y downwards, while layouts measure it upwards from the
 * bottom left.
 */
#include "bake/picture/sprite.h"

#include <cmath>

#include "bake/core/build_info.h"
#include "bake/picture/renderer.h"

namespace nuvi::bake {
namespace {

/// Places on a box, as shares of its width and height from the bottom left.
const std::map<std::string, std::pair<double, double>> kPivots = {
    {"center", {.5, .5}}, {"bottom", {.5, 0}},     {"top", {.5, 1}},         {"left", {0, .5}},     {"right", {1, .5}},
    {"top-left", {0, 1}}, {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}, {"top-right", {1, 1}},
};

/// Large pictures are soft and cost the most memory, so they get fewer pixels.
double DensityFor(const Drawing& drawing, const Box& box) {
    if (drawing.density) return *drawing.density;
    const double side = std::sqrt(box.width * box.height);
    const double wanted = side <= 500 ? 1 : side <= 1200 ? 0.75 : 0.5;
    // The cap keeps the longer side within a page and is rounded down to hundredths, so it can't
    // round past the limit. A 3000 x 300 box has a side of about 949 and wants 0.75, but gets
    // floor(67.73) / 100 = 0.67, which makes 2010 pixels.
    return std::min(wanted, std::floor(100 * (kLargestPage - 4 * kPadding) / std::max(box.width, box.height)) / 100);
}

std::pair<double, double> PivotIn(const Box& box, const std::string& pivot) {
    if (const auto named = kPivots.find(pivot); named != kPivots.end()) {
        return {named->second.first * box.width, named->second.second * box.height};
    }
    const auto point = ParseNumbers(pivot == "origin" ? "0 0" : pivot);
    if (point.size() != 2)
        throw std::runtime_error("a pivot is 'x y', origin, center, or a side or corner such as bottom-left");
    // A point is given in the drawing's own coordinates, so y is flipped here. In a 100 x 100 box
    // at -50, -80 the origin becomes 50, 20.
    return {point[0] - box.x, box.y + box.height - point[1]};
}

/// The smallest box around `box` whose edges fall between pixels.
Box SnapToPixels(const Box& box, double density) {
    const double x = std::floor(box.x * density) / density, y = std::floor(box.y * density) / density;
    // Sizes are taken from the snapped corner, not the old one, or the far edge could be cut off.
    // At density 0.5, an x of 3 and width of 10 become 2 and 12, which still covers 13.
    return {x, y, std::ceil((box.x + box.width - x) * density) / density,
            std::ceil((box.y + box.height - y) * density) / density};
}

void Render(const Drawing& drawing, const fs::path& folder) {
    Box box = drawing.box ? *drawing.box : MeasureDrawing(drawing);
    const double density = DensityFor(drawing, box);
    if (!drawing.box) box = SnapToPixels(box, density);
    const auto pixels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    const Image whole = RenderDrawing(drawing, box, pixels(box.width), pixels(box.height));

    Area kept = whole.Ink();
    // Only a texture with a box of its own may be blank, since its size doesn't depend on what is
    // drawn.
    if (kept.width == 0 && !(drawing.box && drawing.texture))
        throw std::runtime_error(fmt::format("'{}' shows nothing", drawing.name));
    SpriteLayout layout{.density = density, .border = drawing.border};
    if (!drawing.box) {
        // With no box given, the visible pixels become the box, so a named pivot refers to the
        // trimmed shape and the trims stay 0.
        box = {box.x + kept.x / density, box.y + kept.y / density, kept.width / density, kept.height / density};
    } else if (drawing.texture || drawing.border != std::array<double, 4>{}) {
        kept = {0, 0, whole.width, whole.height};
    } else {
        // A given box keeps its full size in the layout, and the trims record what was cut from
        // it. Image rows count from the top, hence the subtraction for the bottom.
        layout.trimLeft = kept.x / density;
        layout.trimBottom = (whole.height - kept.y - kept.height) / density;
    }
    if (std::max(kept.width, kept.height) > kLargestPage) {
        throw std::runtime_error(fmt::format("{} x {} pixels fit no page; lower the density", kept.width, kept.height));
    }
    layout.width = box.width;
    layout.height = box.height;
    // This has to follow the choice of the final box, because pivots are measured from its bottom
    // left.
    std::tie(layout.pivotX, layout.pivotY) = PivotIn(box, drawing.pivot);

    Image image = whole.Crop(kept);
    image.Bleed();
    image.Save(folder / "image.png");
    WriteFile(folder / "layout", layout.ToColumns());
}

}  // namespace

std::string SpriteLayout::ToColumns() const {
    std::vector<std::string> columns;
    for (const double value :
         {trimLeft, trimBottom, width, height, pivotX, pivotY, density, border[0], border[1], border[2], border[3]}) {
        columns.push_back(FormatNumber(value));
    }
    return fmt::format("{}", fmt::join(columns, "\t"));
}

SpriteLayout SpriteLayout::FromColumns(std::string_view columns) {
    const auto n = ParseNumbers(columns);
    // The order is that of ToColumns. Too few columns throw.
    return {n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), n.at(5), n.at(6), {n.at(7), n.at(8), n.at(9), n.at(10)}};
}

Sprite BakeSprite(const Drawing& drawing, const Cache& cache) {
    return drawing.body.place.Blame([&] {
        // The key holds the version as well as the fingerprint: if Render's output or the column
        // order changes while both stay the same, old entries remain in use.
        const fs::path entry = cache.Get(fmt::format("sprite {} {}", kPictureVersion, drawing.Fingerprint()),
                                         [&](const fs::path& folder) { Render(drawing, folder); });
        return Sprite{drawing.name, Image::Load(entry / "image.png"),
                      SpriteLayout::FromColumns(ReadFile(entry / "layout")), drawing.texture};
    });
}

}  // namespace nuvi::bake
