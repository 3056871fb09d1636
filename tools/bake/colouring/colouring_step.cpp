/*
 * Turns each flat-coloured drawing into two square pictures: its line art, and a map with one
 * plain colour per region. BakePicture renders at twice the final size, FindRegions flood-fills
 * patches of equal colour, and TraceLines inks the borders between them. The render, the region
 * map and the lines all number their pixels row by row, so one index serves all three. Regions
 * must have spread under the line art before tracing, since a border is where neighbouring pixels
 * differ in region.
 */
#include "bake/colouring/colouring_step.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <utility>

#include "bake/core/build_info.h"
#include "bake/core/files.h"
#include "bake/core/parallel.h"
#include "bake/picture/renderer.h"

namespace nuvi::bake {
namespace {

using Pixel = Image::Pixel;

constexpr int kSide = 1024;
// The work is done at twice the size, and the next three count in its pixels.
constexpr int kFine = 2 * kSide;
constexpr int kLineRadius = 9;
/// A patch below this is an edge's blur, or a sliver; it goes to its neighbours.
constexpr size_t kSmallestRegion = 2500;
constexpr Pixel kInk{0x4a, 0x2b, 0x57, 255};
constexpr Pixel kGleam{255, 255, 255, 255};
constexpr int kNoRegion = -1;

// All four channels must match, so ink that is blended with its surroundings at a soft edge is not
// line art.
uint32_t Bits(Pixel pixel) { return std::bit_cast<uint32_t>(pixel); }
bool IsLineArt(Pixel pixel) { return Bits(pixel) == Bits(kInk) || Bits(pixel) == Bits(kGleam); }

// Visits the pixels that share a side with this one. The column checks stop a row from running
// into the next: pixel 2048 starts row 1, so 2047, the end of row 0, is not its neighbour.
template <class Visit>
void ForNeighbours(int at, Visit visit) {
    if (at % kFine > 0) visit(at - 1);
    if (at % kFine < kFine - 1) visit(at + 1);
    if (at >= kFine) visit(at - kFine);
    if (at < kFine * (kFine - 1)) visit(at + kFine);
}

struct Regions {
    std::vector<int> ofPixel = std::vector<int>(kFine * kFine, kNoRegion);
    /// No two alike, for a stroke keeps to its region by colour.
    std::vector<Pixel> colors;

    void Add(const std::vector<int>& patch, Pixel color) {
        // Blue moves away from its nearer end, which leaves over a hundred values before it could
        // wrap. A second patch with blue 200 gets 199, a third 198.
        const int step = color.b < 128 ? 1 : -1;
        while (std::ranges::count(colors, Bits(color), Bits) > 0) color.b += step;
        for (const int at : patch) ofPixel[at] = static_cast<int>(colors.size());
        colors.push_back(color);
    }

    /// Gives every pixel without a region to the nearest, so that a fill reaches in under the lines.
    void Spread() {
        std::deque<int> front;
        for (int at = 0; at < kFine * kFine; ++at) {
            if (ofPixel[at] != kNoRegion) front.push_back(at);
        }
        // All regions grow together, ring by ring, so the first to reach a pixel is the nearest in
        // steps along rows and columns.
        for (; !front.empty(); front.pop_front()) {
            ForNeighbours(front.front(), [&](int next) {
                if (ofPixel[next] != kNoRegion) return;
                ofPixel[next] = ofPixel[front.front()];
                front.push_back(next);
            });
        }
    }
};

Regions FindRegions(const Image& flat) {
    Regions regions;
    std::vector<char> seen(flat.pixels.size());
    std::vector<int> patch;
    for (int seed = 0; seed < kFine * kFine; ++seed) {
        const Pixel color = flat.pixels[seed];
        if (seen[seed] || IsLineArt(color)) continue;
        patch = {seed};
        seen[seed] = true;
        for (size_t i = 0; i < patch.size(); ++i) {
            ForNeighbours(patch[i], [&](int next) {
                // Colour is tested first, so a pixel of another colour stays unseen and can still
                // start its own patch.
                if (Bits(flat.pixels[next]) == Bits(color) && !std::exchange(seen[next], true)) patch.push_back(next);
            });
        }
        if (patch.size() >= kSmallestRegion) regions.Add(patch, color);
    }
    regions.Spread();
    return regions;
}

Image TraceLines(const Image& flat, const Regions& regions) {
    Image lines(kFine, kFine);
    for (int at = 0; at < kFine * kFine; ++at) {
        if (IsLineArt(flat.pixels[at])) lines.pixels[at] = flat.pixels[at];
    }
    for (int at = 0; at < kFine * kFine; ++at) {
        bool onBorder = false;
        ForNeighbours(at, [&](int next) { onBorder |= regions.ofPixel[next] != regions.ofPixel[at]; });
        if (!onBorder) continue;
        for (int dy = -kLineRadius; dy <= kLineRadius; ++dy) {
            for (int dx = -kLineRadius; dx <= kLineRadius; ++dx) {
                if (dx * dx + dy * dy >= kLineRadius * kLineRadius) continue;
                lines.At(std::clamp(at % kFine + dx, 0, kFine - 1), std::clamp(at / kFine + dy, 0, kFine - 1)) = kInk;
            }
        }
    }
    return lines;
}

void BakePicture(const Drawing& drawing, const fs::path& stem) {
    const Image flat = RenderDrawing(drawing, drawing.box.value(), kFine, kFine);
    const Regions regions = FindRegions(flat);

    const Canvas fine(TraceLines(flat, regions)), lines(kSide, kSide);
    // The scale has to be set before the source, because cairo fixes a source to the coordinates
    // in force when it is set.
    cairo_scale(lines.Pen(), 0.5, 0.5);
    cairo_set_source_surface(lines.Pen(), fine.Surface(), 0, 0);
    cairo_paint(lines.Pen());
    lines.ToImage().Save(stem.string() + ".png");

    Image colors(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        // Takes every second pixel unblended, so that only exact region colours occur: x 3, y 1
        // reads index 4102, which is column 6 of row 2. If the drawing gave no region, the index
        // is -1 and at() throws.
        for (int x = 0; x < kSide; ++x) colors.At(x, y) = regions.colors.at(regions.ofPixel[2 * (y * kFine + x)]);
    }
    colors.Save(stem.string() + "c.png");
}

void BakeLevel(const Project& project, const fs::path& file, const fs::path& out) {
    const std::string level = file.stem();
    const std::vector<Drawing> drawings =
        ReadDrawings(ParseMarkup(ReadFile(file), file), level, file.parent_path(), PropLibrary(project.cache));
    const fs::path folder = out / ("Lv" + level);
    fs::create_directories(folder);
    ParallelFor(drawings.size(), [&](size_t i) {
        // The first drawing of level 3 becomes Lv3/Draw_Scene03_Article01.png, with its colours in
        // Draw_Scene03_Article01c.png.
        BakePicture(drawings[i], folder / fmt::format("Draw_Scene{:0>2}_Article0{}", level, i + 1));
    });
}

}  // namespace

void AddColouringJobs(const Project& project, std::vector<Job>& jobs) {
    for (const fs::path& file : FilesUnder(project.content / "colouring", kDrawingExtension)) {
        // The job keeps its own copy of the path but only a reference to the project, which must
        // outlive the jobs.
        jobs.push_back({fmt::format("colouring {} {} {} {}", file.stem().string(), kColouringVersion, kPictureVersion,
                                    Hash(ReadFile(file))),
                        [&project, file](const fs::path& out) { BakeLevel(project, file, out); }});
    }
}

}  // namespace nuvi::bake
