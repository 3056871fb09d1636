/*
 * Lays out an object's children from slots that are gathered afresh on each call, so nothing is
 * kept between them. Measure and Place both let the virtual Flow set the slots' centres and tell
 * their common size; Measure returns that size with the padding, Place moves the children. Flow
 * counts from the top left corner with y negative downwards, and Place turns that into positions
 * in the object's own space.
 */
#include "platform/ui/arrangement.h"

#include "platform/ui/box.h"
#include "platform/ui/element.h"

namespace nuvi {

void Arrangement::Describe(Schema<Arrangement>& schema) { NUVI_FIELDS(schema, spacing, padding, align); }

std::vector<Arrangement::Slot> Arrangement::Slots(Vec2 size) const {
    std::vector<Slot> slots;
    slots.reserve(Owner().Children().size());
    for (const Ref<Object>& object : Owner().Children()) {
        if (!object->ActiveSelf() || object->IsDoomed()) continue;
        const Element child(*object);
        // A loose child gets no slot, so it neither adds to the size nor is moved by Place.
        if (!child.box || !child.box->loose) slots.push_back({object.Pointer(), child.Area(Room(size)), Vec2(0)});
    }
    return slots;
}

Vec2 Arrangement::Measure(Vec2 given) const {
    std::vector<Slot> slots = Slots(given);
    return Flow(slots, Inner(given)) + 2.0f * padding;
}

void Arrangement::Place(const Rect& area) const {
    std::vector<Slot> slots = Slots(area.Size());
    const Vec2 inner = Inner(area.Size());
    const Vec2 extent = Flow(slots, inner);
    // The slots count down from their top edge, hence the added height. With 100 of inner width,
    // 60 of extent and a fraction of 0.5, they begin 20 in from the padding.
    const Vec2 topLeft = area.min + padding + (inner - extent) * Fraction(align) + Vec2(0, extent.y);
    // Taking off the area's centre puts the middle of the child's rectangle on the slot, wherever
    // its pivot is.
    for (const Slot& slot : slots) slot.child->SetOrigin(topLeft + slot.center - slot.area.Center());
}

Vec2 Arrangement::FlowAlong(int axis, std::span<Slot> slots) const {
    const int across = 1 - axis;
    Vec2 extent(0);
    // The width across must be known before the loop below, which aligns each slot within it.
    for (const Slot& slot : slots) extent[across] = std::max(extent[across], slot.area.Size()[across]);
    const Vec2 fromTopLeft(Fraction(align).x, 1 - Fraction(align).y);
    for (Slot& slot : slots) {
        const Vec2 size = slot.area.Size();
        if (&slot != slots.data()) extent[axis] += spacing[axis];
        Vec2 corner = (extent - size) * fromTopLeft;
        corner[axis] = extent[axis];
        // In a row with spacing 10, widths of 40 and 60 get centres at 20 and 80, and the extent
        // ends at 110.
        slot.center = (corner + size / 2.0f) * Vec2(1, -1);
        extent[axis] += size[axis];
    }
    return extent;
}

void Grid::Describe(Schema<Grid>& schema) {
    NUVI_FIELDS(schema, cell, columns);
    schema.Inherit<Arrangement>();
}

Vec2 Grid::Flow(std::span<Slot> slots, Vec2 inner) const {
    if (slots.empty()) return Vec2(0);
    constexpr float kSlack = 0.01f;
    // At least 1, since the lines below divide by it.
    const Vec2 step = glm::max(cell + spacing, 1.0f);
    const int count = static_cast<int>(slots.size());
    // Cells of 200 with spacing 10 fit three times into 620: (620 + 10) / 210. The slack keeps
    // rounding from losing the last column. An unknown width puts all in one row.
    const int fitting = inner.x > 0 ? static_cast<int>((inner.x + spacing.x + kSlack) / step.x) : count;
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
    for (int i = 0; i < count; ++i) slots[i].center = (Vec2(i % across, i / across) * step + cell / 2.0f) * Vec2(1, -1);
    // Rows are rounded up, so 7 slots in 3 columns take 3 rows.
    return Vec2(across, (count + across - 1) / across) * step - spacing;
}

}  // namespace nuvi
