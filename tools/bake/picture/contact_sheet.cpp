/*
 * Draws sprites in a labelled grid, each on a box of its full layout size with a dot at its pivot.
 * PaintInCell moves the origin to the pivot, which PaintSprite expects. Layouts measure upwards
 * from the bottom while cairo's y runs downwards, hence the negated heights.
 */
#include "bake/picture/contact_sheet.h"

#include <cmath>
#include <numbers>

#include "bake/picture/font.h"

namespace nuvi::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kLabelHeight = 36;

void PaintInCell(cairo_t* pen, const Sprite& sprite, double width, double height) {
    const SpriteLayout& layout = sprite.layout;
    // Fits the box into the cell but enlarges it at most 1.5 times: 300 x 100 in a cell of 200 x
    // 200 is scaled by 2/3.
    const double scale = std::min({width / layout.width, height / layout.height, 1.5});
    cairo_save(pen);
    // Puts the origin at the bottom left corner of the centred box.
    cairo_translate(pen, (width - layout.width * scale) / 2, (height + layout.height * scale) / 2);
    cairo_scale(pen, scale, scale);
    cairo_set_source_rgb(pen, 0.85, 0.83, 0.93);
    cairo_rectangle(pen, 0, 0, layout.width, -layout.height);
    cairo_fill(pen);
    cairo_translate(pen, layout.pivotX, -layout.pivotY);
    PaintSprite(pen, layout, Canvas(sprite.image));
    cairo_set_source_rgba(pen, 0, 0.4, 1, 0.7);
    // Divided by the scale, so that the dot has the same size in each cell.
    cairo_arc(pen, 0, 0, 2.5 / scale, 0, 2 * std::numbers::pi);
    cairo_fill(pen);
    cairo_restore(pen);
    PaintLabel(pen, 0, height + 16, sprite.name);
    PaintLabel(pen, 0, height + 32, fmt::format("{:.0f} x {:.0f}", layout.width, layout.height));
}

}  // namespace

void PaintSprite(cairo_t* pen, const SpriteLayout& layout, const Canvas& pixels, double opacity) {
    cairo_save(pen);
    // Goes from the pivot to the bottom left corner of the trimmed pixels: with pivotX 50 and
    // trimLeft 10 they start 40 to the left.
    cairo_translate(pen, layout.trimLeft - layout.pivotX, layout.pivotY - layout.trimBottom);
    cairo_scale(pen, 1 / layout.density, 1 / layout.density);
    // Shifted up by its height, so that the image stands on the origin.
    cairo_set_source_surface(pen, pixels.Surface(), 0, -cairo_image_surface_get_height(pixels.Surface()));
    cairo_paint_with_alpha(pen, opacity);
    cairo_restore(pen);
}

void PaintLabel(cairo_t* pen, double x, double y, const std::string& text) {
    InstallFont();
    cairo_select_font_face(pen, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 14);
    cairo_set_source_rgb(pen, 0.29, 0.17, 0.34);
    cairo_move_to(pen, x, y);
    cairo_show_text(pen, text.c_str());
    // Showing text leaves a current point behind, from which a later arc would draw a line.
    cairo_new_path(pen);
}

Image MakeContactSheet(const std::vector<Sprite>& sprites) {
    if (sprites.empty()) throw std::runtime_error("no picture has such a name");
    const int count = static_cast<int>(sprites.size());
    // Nearly square: 5 sprites give 3 columns and 2 rows, with cells 533 wide.
    const int columns = std::min(10, static_cast<int>(std::ceil(std::sqrt(count))));
    const int rows = (count + columns - 1) / columns;
    const int cell = std::min(1100, kSheetWidth / columns);
    const Canvas canvas(columns * cell, rows * (cell + kLabelHeight));
    cairo_t* pen = canvas.Pen();
    cairo_set_source_rgb(pen, 0.93, 0.91, 0.98);
    cairo_paint(pen);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Undoes the previous cell's shift, since translations add up.
        cairo_identity_matrix(pen);
        cairo_translate(pen, column * cell + kGap / 2.0, row * (cell + kLabelHeight) + kGap / 2.0);
        PaintInCell(pen, sprites[i], cell - kGap, cell - kGap);
    }
    return canvas.ToImage();
}

}  // namespace nuvi::bake
