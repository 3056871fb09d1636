#pragma once

#include <atomic>
#include <future>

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
    /// Makes the glyphs of these characters in both fonts on another thread, so that a text that shows them later
    /// costs its frame little. What is not ready by then is made when it is asked for.
    void MakeAside(std::u32string_view characters);
    ~GlyphAtlas() override;
    const Material& GetMaterial();

private:
    Entry Add(const Font::DistanceField& field);
    void TakeWhatIsMadeAside();

    struct MadeAside {
        bool bold;
        uint32_t glyph;
        Font::DistanceField field;
    };
    std::future<std::vector<MadeAside>> aside_;
    std::shared_ptr<std::atomic<bool>> stopAside_ = std::make_shared<std::atomic<bool>>(false);

    std::shared_ptr<Font> fonts_[2];
    std::shared_ptr<Material> material_;
    std::map<std::pair<bool, uint32_t>, Entry> entries_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 next_{0};
    int shelfHeight_ = 0;
};

}  // namespace nuvi
