#pragma once

#include "platform/scene/schema.h"
#include "platform/text/align.h"

namespace nuvi {

/// The rectangle of an object in a canvas, in layout pixels. The object's local position counts from its anchor.
class Box : public Component {
public:
    enum class Stretch { None, Wide, Tall, Both };

    static constexpr int kOrder = -90;
    static void Describe(Schema<Box>& schema);

    /// An axis of 0 fits the object's row, column, grid, picture or text; with none of those, its parent.
    Vec2 size{0};
    Align anchor = Align::Center;
    /// The point of the rectangle that stands at the object's position, and that it turns and grows about.
    Align pivot = Align::Center;
    /// Follows the parent's size along these axes, less `margin` at either side.
    Stretch stretch = Stretch::None;
    Vec2 margin{0};
    /// Keeps to its anchor in a row, column or grid.
    bool loose = false;

    bool Stretches(int axis) const { return static_cast<int>(stretch) >> axis & 1; }
    /// The rectangle as it is now, in the object's own space.
    Rect Area() const;

    void OnEnable() override;
};

}  // namespace nuvi
