#pragma once

#include <string>

#include "platform/scene/schema.h"
#include "platform/text/align.h"
#include "platform/text/text_layout.h"

namespace nuvi {

class DrawList;

/// A plain text and its looks, in layout pixels: what `Text` and `WorldText` share.
class Lettering {
public:
    template <class T>
    static void DescribeLettering(Schema<T>& schema) {
        NUVI_FIELDS(schema, text, size, color, bold, align, wrap, shrink, lineSpacing, outline, outlineColor, shadow,
                    shadowColor);
    }

    std::string text;
    float size = 56;
    Color color{0.29f, 0.169f, 0.341f, 1};
    bool bold = true;
    Align align = Align::Center;
    bool wrap = true;
    /// The part of `size` down to which it shrinks to fit its box.
    float shrink = 0.4f;
    float lineSpacing = 1;
    /// Its width; at most a sixth of `size` shows.
    float outline = 0;
    Color outlineColor = kWhite;
    /// How far the shadow falls below the letters.
    float shadow = 0;
    Color shadowColor{0.29f, 0.169f, 0.341f, 0.3f};

    /// Lays the text out in a box, of which an axis of 0 is unbounded. Costs little while nothing changes.
    const TextLayout& LayOut(Vec2 box);

protected:
    /// Draws the text as last laid out, aligned in `area`; with `caret`, also a bar after its end.
    void DrawLetters(DrawList& list, const Rect& area, const Mat4& world, bool caret = false) const;

private:
    std::string laidOutText_;
    TextFrame frame_{.size = 0};
    bool laidOutBold_ = false;
    TextLayout layout_;
};

}  // namespace nuvi
