/*
 * Finds the rectangles of canvas objects and moves their origins to their anchors. AreaOf climbs
 * to a root and works out each rectangle from the parent's on the way back, while PlaceChildren
 * goes down the tree and hands each child's rectangle on to the next level. Both measure the room
 * through RoomOf, so they agree on a canvas inside another.
 */
#include "platform/ui/layout.h"

#include "platform/ui/arrangement.h"
#include "platform/ui/box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"

namespace nuvi {
namespace {

Vec2 AnchorPoint(const Element& element, const Rect& parentArea) {
    if (!element.box) return parentArea.Center();
    const Box& box = *element.box;
    Vec2 point = parentArea.min + parentArea.Size() * Fraction(box.anchor);
    // A stretched axis ignores the anchor and puts the origin at the pivot's fraction between the
    // margins: in a parent from 0 to 200 with margins of 10, a fraction of 0.25 gives 10 + 0.25 *
    // 180 = 55.
    for (int axis : {0, 1}) {
        if (!box.Stretches(axis)) continue;
        point[axis] = Lerp(parentArea.min[axis] + box.margin[axis], parentArea.max[axis] - box.margin[axis],
                           Fraction(box.pivot)[axis]);
    }
    return point;
}

/// What `parent` offers `child`, in the child's own pixels, which a canvas of its own may have grown.
Vec2 RoomOf(const Element& parent, const Element& child, const Rect& area) {
    const Vec2 room = parent.RoomFor(child, area);
    return child.canvas && !child.canvas->IsRoot() ? room / child.canvas->Zoom() : room;
}

void PlaceChildren(const Element& parent, const Rect& area, bool inactiveToo) {
    if (parent.arrangement) parent.arrangement->Place(area);
    for (const Ref<Object>& object : parent.object.Children()) {
        if (!inactiveToo && !object->ActiveSelf()) continue;
        const Element child(*object);
        if (!parent.Arranges(child)) object->SetOrigin(AnchorPoint(child, area));
        if (child.guest) child.guest->LeaveToParent();
        if (object->ChildCount() > 0) PlaceChildren(child, child.Area(RoomOf(parent, child, area)), inactiveToo);
    }
}

}  // namespace

Rect AreaOf(Object& object) {
    const Element element(object);
    if (!object.Parent() || (element.canvas && element.canvas->IsRoot())) {
        // From screen to layout pixels: 1000 at a layout scale of 2 and a zoom of 1.25 leave 400.
        return element.Area(Screen::Size() / (Screen::LayoutScale() * (element.canvas ? element.canvas->Zoom() : 1)));
    }
    return element.Area(RoomOf(Element(*object.Parent()), element, AreaOf(*object.Parent())));
}

void LayOut(Object& object) { PlaceChildren(Element(object), AreaOf(object), false); }

void LayOutAll(Object& object) { PlaceChildren(Element(object), AreaOf(object), true); }

void MoveToAnchor(Object& object) {
    const Ref<Object> parent = object.Parent();
    // An object whose parent is in no canvas keeps its origin.
    if (!parent || !parent->GetInParents<Canvas>()) return;
    const Element element(object);
    if (!Element(*parent).Arranges(element)) object.SetOrigin(AnchorPoint(element, AreaOf(*parent)));
}

}  // namespace nuvi
