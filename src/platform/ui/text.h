#pragma once

#include "platform/text/lettering.h"

namespace nuvi {

/// A text in a canvas. It wraps and shrinks to fit its `Box`; without one it runs from its object as `align` says.
class Text : public Component, public Lettering {
public:
    static void Describe(Schema<Text>& schema) { DescribeLettering(schema); }

    /// Shows a bar after the last letter; an `InputField` sets it.
    bool caret = false;

    void Draw(DrawList& list, const Rect& area, const Mat4& world) const { DrawLetters(list, area, world, caret); }
};

}  // namespace nuvi
