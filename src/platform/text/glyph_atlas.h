#pragma once

#include <map>

#include "platform/render/material.h"
#include "platform/scene/run.h"
#include "platform/text/font.h"

namespace nuvi {

/// The run's fonts, and the distance fields of the glyphs that were drawn so far.
class GlyphAtlas : public System {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a glyph with no ink.
        Rect box{};                     ///< In ems from the pen.
        Rect uv{};
    };

    const Font& GetFont(bool bold);
    const Entry& Find(bool bold, uint32_t glyph);
    const Material& GetMaterial();

private:
    Entry Add(const Font::DistanceField& field);

    std::shared_ptr<Font> fonts_[2];
    std::shared_ptr<Material> material_;
    std::map<std::pair<bool, uint32_t>, Entry> entries_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 next_{0};
    int shelfHeight_ = 0;
};

}  // namespace nuvi
