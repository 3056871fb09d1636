/*
 * Finds what lies under a press and steers the drag that follows. Pick tries the canvases from
 * front to back, and Hit searches each from its topmost child down. Press remembers the object and
 * grabs the scroll views around it, Drag may hand the movement over to one of them, and Release
 * lets go of all. The state between them lasts for one press, so they must come in that order.
 */
#include "platform/ui/ui_surface.h"

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace nuvi {
namespace {

/// In layout pixels. A small child's tap wanders.
constexpr float kDragThreshold = 30;
// The middle comes first, so it is also the first of the touch points.
constexpr float kTouchFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

/// Whether every group around `object` passes `test`.
template <class Test>
bool AllGroups(Ref<Object> object, Test test) {
    // Starts with the object itself, so its own group counts too.
    for (; object; object = object->Parent()) {
        const CanvasGroup* group = Element(*object).group;
        if (group && !test(*group)) return false;
    }
    return true;
}

bool IsInteractable(Ref<Object> object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.interactable && !group.closing; });
}

bool TakesPresses(const Element& element) {
    return element.reacts || element.scroll || (element.image && element.image->blocks);
}

/// What takes a press at `point` on the element or below it. `taker` is the nearest such thing around it.
Object* Hit(const Element& element, const Rect& area, Vec2 point, Object* taker) {
    // A group that does not block lets presses through its whole subtree, even to buttons in it.
    if (element.group && !element.group->blocks) return nullptr;
    const bool takes = TakesPresses(element);
    // Handed down to the children, so that a press on a button's label finds the button.
    if (takes) taker = &element.object;
    const auto covers = [&](Vec2 padding) {
        const std::optional<Vec2> local = Canvas::ScreenToLocal(element.object, point);
        return local && Rect{area.min - padding, area.max + padding}.Contains(*local);
    };
    // What is clipped away cannot be pressed, so nothing below is searched.
    if ((element.clip || element.scroll) && !covers(Vec2(0))) return nullptr;

    // A picture that is only part of something gives way to a sibling that takes the press itself.
    Object* part = nullptr;
    const std::vector<Ref<Object>>& children = element.object.Children();
    // Backwards, because later children are drawn on top.
    for (auto object = children.rbegin(); object != children.rend(); ++object) {
        if (!(*object)->ActiveSelf()) continue;
        const Element child(**object);
        Object* hit = child.canvas ? nullptr : Hit(child, child.Area(element.RoomFor(child, area)), point, taker);
        // A hit other than `taker` takes presses in its own right and wins at once. A mere part of
        // `taker` is only remembered while the siblings beneath are tried, so a card's picture
        // lying over a button of that card leaves the press to the button.
        if (hit && hit != taker) return hit;
        if (hit) part = hit;
    }
    const bool solid = takes ? element.HasShape() : element.image || element.text;
    return part || (taker && solid && covers(element.button ? element.button->padding : Vec2(0))) ? taker : nullptr;
}

}  // namespace

void UiSurface::OnPhase(Phase phase) {
    if (phase != Phase::Layout) return;
    for (Canvas* canvas : canvases_) canvas->Guard([&] { canvas->Refresh(); });
}

std::vector<Canvas*> UiSurface::FrontToBack() const {
    // Compared from left to right, so an overlay beats every other canvas whatever its order, and
    // the serial settles what is otherwise a tie.
    const auto rank = [](const Canvas* canvas) {
        const Ref<Camera> viewer = canvas->Viewer();
        return std::tuple(canvas->overlay, viewer ? viewer->depth : 0, canvas->sortingLayer, canvas->order,
                          canvas->Serial());
    };
    std::vector<Canvas*> sorted = canvases_;
    std::ranges::sort(sorted, std::greater{}, rank);
    return sorted;
}

Ref<Object> UiSurface::Pick(Vec2 point) {
    for (Canvas* canvas : FrontToBack()) {
        Object& root = canvas->Owner();
        const Ref<Camera> viewer = canvas->Viewer();
        if (!canvas->overlay && !(viewer && viewer->IsLive() && viewer->Sees(root))) continue;
        // Hit sees groups from the root downwards only; those above a nested canvas are asked
        // here.
        if (!AllGroups(root, [](const CanvasGroup& group) { return group.blocks; })) continue;
        if (Object* hit = Hit(Element(root), AreaOf(root), point, nullptr)) return hit;
    }
    return {};
}

std::vector<Vec2> UiSurface::TouchPoints(const Object& object) {
    Object& target = const_cast<Object&>(object);
    if (!object.GetInParents<Canvas>() || !Element(target).HasShape()) return {};
    const Rect area = AreaOf(target);
    std::vector<Vec2> points;
    for (float y : kTouchFractions) {
        for (float x : kTouchFractions)
            points.push_back(Canvas::LocalToScreen(object, area.min + area.Size() * Vec2(x, y)));
    }
    return points;
}

std::vector<Ref<Object>> UiSurface::Targets() {
    std::vector<Ref<Object>> targets;
    for (Canvas* canvas : canvases_) {
        // Nested canvases are reached through the tree of their root and would otherwise be listed
        // twice.
        if (!canvas->IsRoot()) continue;
        canvas->Owner().Visit([&](Object& object) {
            if (!object.IsActive()) return;
            const Element element(object);
            // A button answers for itself, so a disabled one is no target even if the element
            // reacts.
            const bool reacts = element.button ? element.button->interactable : element.reacts || element.scroll;
            if (reacts && IsInteractable(object)) targets.emplace_back(object);
        });
    }
    return targets;
}

void UiSurface::Press(Ref<Object> object) {
    // A refused press leaves `pressed_` as it is.
    if (!IsInteractable(object)) return;
    pressed_ = object;
    start_ = Pointer::Position();
    decided_ = false;
    const Ref<Slider> slider = object->Get<Slider>();
    // An interactable slider keeps the drag to itself. Otherwise every view from the object
    // outwards is grabbed, as the direction of the drag is not known yet.
    for (Ref<Object> above = object; above && !(slider && slider->interactable); above = above->Parent()) {
        if (ScrollView* view = Element(*above).scroll) {
            view->Grab();
            grabbed_.emplace_back(view);
        }
    }
    PointerSurface::Press(object);
}

void UiSurface::OfferDragToScrollViews() {
    // In layout pixels, so at a layout scale of 2 the finger has to travel 60 screen pixels.
    const Vec2 moved = glm::abs(Pointer::Position() - start_) / Screen::LayoutScale();
    if (decided_ || glm::length(moved) < kDragThreshold) return;
    // Settled once for each press: if no view fits the first clear direction, a later turn of the
    // finger does not start a scroll.
    decided_ = true;
    const auto view = std::ranges::find_if(
        grabbed_, [&](const Ref<ScrollView>& one) { return one && one->Axis() == (moved.y > moved.x); });
    if (view == grabbed_.end()) return;
    scrolling_ = *view;
    // The object is told that the pointer is up and then forgotten, so Release finds nothing left
    // to finish for it.
    if (const Ref<Object> robbed = std::exchange(pressed_, {})) {
        robbed->Notify([](Component& component) { component.OnPointerUp(); });
    }
}

void UiSurface::Drag(Ref<Object>) {
    OfferDragToScrollViews();
    // Only this frame's movement, so the content does not leap by the distance spent on the
    // threshold.
    if (scrolling_) scrolling_->Drag(Pointer::Position() - Pointer::Delta(), Pointer::Position());
    PointerSurface::Drag(pressed_);
}

void UiSurface::Release(Ref<Object>) {
    scrolling_ = {};
    // Views that were not dragged were grabbed as well and would stay held without this.
    for (const Ref<ScrollView>& view : std::exchange(grabbed_, {})) {
        if (view) view->LetGo();
    }
    const Ref<Object> object = std::exchange(pressed_, {});
    if (!object) return;
    // A group may have closed or been disabled since the press; then the object hears only that
    // the pointer is up.
    if (IsInteractable(object)) return PointerSurface::Release(object);
    object->Notify([](Component& component) { component.OnPointerUp(); });
}

}  // namespace nuvi
