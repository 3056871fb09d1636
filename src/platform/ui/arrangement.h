#pragma once

#include "platform/scene/schema.h"
#include "platform/text/align.h"

namespace nuvi {

/// Places its object's active children, whose local positions then count from their places.
/// Along an axis for which its `Box` gives no size, it is as large as they need.
class Arrangement : public Component {
public:
    static void Describe(Schema<Arrangement>& schema);

    Vec2 spacing{0};
    Vec2 padding{0};
    Align align = Align::Center;

    /// The size that the children need, padding included. An axis of `given` is 0 when it is not known.
    Vec2 Measure(Vec2 given) const;
    void Place(const Rect& area) const;
    /// What a child may fill when the whole is of this size.
    virtual Vec2 Room(Vec2 size) const = 0;

protected:
    struct Slot {
        Object* child;
        Rect area;    ///< The child's own.
        Vec2 center;  ///< From the top left corner of all the slots.
    };

    /// Sets the slots' centres, and gives the size of them all.
    virtual Vec2 Flow(std::span<Slot> slots, Vec2 inner) const = 0;
    Vec2 Inner(Vec2 size) const { return glm::max(size - 2.0f * padding, 0.0f); }
    Vec2 FlowAlong(int axis, std::span<Slot> slots) const;

private:
    std::vector<Slot> Slots(Vec2 size) const;
};

/// From left to right.
class Row : public Arrangement {
public:
    Vec2 Room(Vec2 size) const override { return {0, Inner(size).y}; }

private:
    Vec2 Flow(std::span<Slot> slots, Vec2) const override { return FlowAlong(0, slots); }
};

/// From the top down.
class Column : public Arrangement {
public:
    Vec2 Room(Vec2 size) const override { return {Inner(size).x, 0}; }

private:
    Vec2 Flow(std::span<Slot> slots, Vec2) const override { return FlowAlong(1, slots); }
};

/// Equal cells in reading order.
class Grid : public Arrangement {
public:
    static void Describe(Schema<Grid>& schema);

    Vec2 cell{200};
    /// With 0, as many as fit the width.
    int columns = 0;

    Vec2 Room(Vec2) const override { return cell; }

private:
    Vec2 Flow(std::span<Slot> slots, Vec2 inner) const override;
};

}  // namespace nuvi
