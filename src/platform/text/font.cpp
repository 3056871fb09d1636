/*
 * Opens one font file twice: with HarfBuzz, which picks and places glyphs, and with FreeType,
 * which draws them. `Shape` gives glyph ids that `Rasterize` accepts, and both divide their
 * measures by the em. Though const, these methods write to a buffer and a glyph slot kept in
 * `handles_`, so one `Font` must not be used on two threads at once.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "platform/assets/content.h"

namespace nuvi {

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Frees the face along with the library. This runs as well when the constructor of `Font`
        // throws, as `handles_` is complete by then.
        FT_Done_FreeType(library);
    }
};

std::shared_ptr<Font> Font::Load(const std::string& name) {
    const auto file = Content::Find("fonts/" + name + ".ttf");
    if (!file) throw std::runtime_error("there is no font \"" + name + "\"");
    return std::make_shared<Font>(*file);
}

Font::Font(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()), file_(file.string()) {
    Handles& h = *handles_;
    if (FT_Init_FreeType(&h.library) || FT_New_Face(h.library, file_.c_str(), 0, &h.face)) {
        throw std::runtime_error("cannot read the font " + file_);
    }
    // `bsdf` is the FreeType renderer that starts from a bitmap, which is what `Rasterize` hands
    // it.
    FT_Property_Set(h.library, "bsdf", "spread", &kFieldSpread);
    FT_Set_Pixel_Sizes(h.face, 0, kFieldEm);
    // Without scaling the metrics are in font units: an H of 1400 units in a font of 2000 to the
    // em gives 0.7. If the load fails, the default stays.
    if (!FT_Load_Char(h.face, 'H', FT_LOAD_NO_SCALE)) {
        capHeight_ = static_cast<float>(h.face->glyph->metrics.horiBearingY) / h.face->units_per_EM;
    }

    hb_blob_t* blob = hb_blob_create_from_file(file_.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    h.shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face one to the blob, so only the
    // local references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = handles_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which HarfBuzz carries through to the glyphs; that is how
    // each finds its character again below.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // A child who is learning her letters should see each of them, so no ligatures.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles_->face->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The shaper was given no scale, so its positions are in font units: an advance of 1200 at
        // 2000 units to the em becomes 0.6.
        glyphs.push_back({infos[i].codepoint, text[infos[i].cluster], static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

Font::DistanceField Font::Rasterize(uint32_t glyph) const {
    FT_GlyphSlot slot = handles_->face->glyph;
    // Going through a bitmap is faster than measuring the outline, and is not misled by contours that overlap.
    if (FT_Load_Glyph(handles_->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }
    DistanceField field;
    field.width = static_cast<int>(slot->bitmap.width);
    field.height = static_cast<int>(slot->bitmap.rows);
    // `bitmap_top` is the height of the top row above the baseline, so the bottom lies `height`
    // below it: a top of 72 and a height of 88 put it at -16 pixels, or -0.2 em.
    field.box = {Vec2(slot->bitmap_left, slot->bitmap_top - field.height) / float{kFieldEm},
                 Vec2(slot->bitmap_left + field.width, slot->bitmap_top) / float{kFieldEm}};
    field.pixels.resize(static_cast<size_t>(field.width) * static_cast<size_t>(field.height));
    for (int y = 0; y < field.height; ++y) {
        // Copied row by row, because FreeType's rows may be padded to a `pitch` larger than the
        // width.
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, field.width, field.pixels.begin() + y * field.width);
    }
    return field;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(handles_->face, character) != 0; }

}  // namespace nuvi
