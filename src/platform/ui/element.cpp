/*
 * Sorts an object's enabled components into typed members and works out its rectangle from them.
 * The constructor finds for each component's type a function that fills the right member, and that
 * choice is remembered for all later elements. Area starts from the box, then lets an arrangement,
 * a picture or a text, in that order, settle the open axes, and falls back on the offered room.
 */
#include "platform/ui/element.h"

#include <unordered_map>

#include "platform/ui/arrangement.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clip.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

using Assign = void (*)(Element&, Component&);

/// What puts a component into the first of these members that can point to it; null when none can.
template <auto Member, auto... Others>
Assign FindAssign(Component& component) {
    using Pointer = std::remove_reference_t<decltype(std::declval<Element&>().*Member)>;
    if (dynamic_cast<Pointer>(&component)) {
        // The cast above has proved the type, so the stored function can do with a cheap static
        // cast for later components of that type.
        return [](Element& element, Component& found) { element.*Member = static_cast<Pointer>(&found); };
    }
    if constexpr (sizeof...(Others) > 0) return FindAssign<Others...>(component);
    return nullptr;
}

/// Casts are too slow for every component in every frame, so each type is asked once.
Assign AssignOf(Component& component) {
    static std::unordered_map<const TypeInfo*, Assign> byType;
    // A type that fits no member is kept as null, so it is not asked again either.
    const auto [entry, isNew] = byType.try_emplace(&component.Type());
    if (isNew) {
        // The order matters: a Canvas is a Renderer too, so `guest` has to come last or it would
        // take the canvas.
        entry->second =
            FindAssign<&Element::box, &Element::image, &Element::text, &Element::arrangement, &Element::button,
                       &Element::scroll, &Element::clip, &Element::group, &Element::canvas, &Element::guest>(component);
    }
    return entry->second;
}

// Each axis on its own: 200 by 0 with a fallback of 90 by 50 gives 200 by 50.
Vec2 FillIn(Vec2 size, Vec2 fallback) { return {size.x > 0 ? size.x : fallback.x, size.y > 0 ? size.y : fallback.y}; }

}  // namespace

Element::Element(Object& object) : object(object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        reacts |= component->Type().takesPointer;
        // Of two enabled components for the same member, the later one stays.
        if (const Assign assign = AssignOf(*component)) assign(*this, *component);
    }
}

Rect Element::Area(Vec2 room) const {
    Vec2 size(0);
    Vec2 pivot(0.5f);
    if (box) {
        pivot = Fraction(box->pivot);
        for (int axis : {0, 1}) {
            // Stretching overrules the box's size: a room of 300 with a margin of 20 gives 260.
            size[axis] = box->Stretches(axis) ? std::max(room[axis] - 2 * box->margin[axis], 0.0f) : box->size[axis];
        }
    }
    if (arrangement) {
        // Measuring walks the children, so it is skipped when both axes are set.
        if (size.x <= 0 || size.y <= 0) size = FillIn(size, arrangement->Measure(size));
    } else if (image && image->HasPicture()) {
        // Replaces the size whole, as Image::Measure itself keeps the axes that are given.
        size = image->Measure(size);
        if (!box) pivot = image->Pivot();
    } else if (text) {
        size = FillIn(size, text->LayOut(size).extent);
        if (!box) pivot = Fraction(text->align);
    } else {
        size = FillIn(size, room);
    }
    // The pivot lands on the origin: 100 by 40 with a pivot of 0.5, 0 reaches from -50, 0 to 50,
    // 40.
    return {-size * pivot, size * (1.0f - pivot)};
}

bool Element::Arranges(const Element& child) const { return arrangement && !(child.box && child.box->loose); }

Vec2 Element::RoomFor(const Element& child, const Rect& area) const {
    // A child that is not arranged, such as a loose one, is offered the whole rectangle, padding
    // included.
    return Arranges(child) ? arrangement->Room(area.Size()) : area.Size();
}

}  // namespace nuvi
