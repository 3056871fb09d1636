/*
 * Turns pointer events and the back key into clicks, and judges whether a tap was deliberate.
 * Press and drag events feed the tap's state, and OnPointerClick decides by it. OnLateFrame eases
 * the pressed depth and keeps the watch for stillness going, which has to run frame after frame,
 * as a gap restarts its clock.
 */
#include "platform/ui/button.h"

#include "platform/anim/animator.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace nuvi {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;
/// In layout pixels, as far as a press may wander and still be a tap.
constexpr float kWander = 30;
/// In screen pixels.
constexpr float kStill = 0.5f;

}  // namespace

// Where it stands is taken from the nearest of it and its parents that no animator of its own moves, so that a
// thing's own pulse or nudge does not keep it from standing, while a panel that comes in does.
void DeliberateTap::Watch(const Object& object, bool takes) {
    const Object* placed = &object;
    while (placed->Get<Animator>() && placed->Parent()) placed = placed->Parent().Pointer();
    const Ref<Camera> camera = Camera::Main();
    std::optional<Vec2> place;
    if (placed->GetInParents<Canvas>()) {
        place = Canvas::LocalToScreen(*placed);
    } else if (camera) {
        place = camera->WorldToScreen(placed->Position());
    }
    bool reached = false;
    // Only the first surface with touch points for the object counts, and of those only the first
    // point; CanBePressed tries them all.
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        const std::vector<Vec2> points = surface->TouchPoints(object);
        if (points.empty()) continue;
        const Ref<Object> hit = Use<Input>().Pick(points.front());
        reached = hit && hit->IsWithin(object);
        break;
    }
    // Being covered or not taking presses leaves no place, and no place counts as moved, so the
    // clock keeps restarting until the object is within reach.
    if (!takes || !reached) place.reset();
    const bool moved = !place || !place_ || glm::distance(*place, *place_) > kStill;
    // A skipped frame, as after being disabled, restarts the clock even if the place is the same.
    if (moved || watchedFrame_ != Time::Frame() - 1) stillSince_ = Time::RealElapsed();
    place_ = place;
    watchedFrame_ = Time::Frame();
}

void DeliberateTap::Press() {
    // The watch runs in the late frame, so at a press the latest one may be from the frame before.
    // An older one counts as no stillness at all.
    const bool watched = watchedFrame_ >= Time::Frame() - 1;
    stillAtPress_ = watched ? static_cast<float>(Time::RealElapsed() - stillSince_) : 0;
    start_ = Pointer::Position();
    wandered_ = false;
}

void DeliberateTap::Drag() {
    // Stays set until the next press, so a finger that returns to its start has still wandered. At
    // a layout scale of 2 the limit is 60 screen pixels.
    wandered_ = wandered_ || glm::distance(Pointer::Position(), start_) / Screen::LayoutScale() > kWander;
}

void DeliberateTap::Take(const Object& object, bool demanded) const {
    constexpr double kRecentSeconds = 0.1;
    const double now = Time::RealElapsed();
    std::erase_if(*recent_, [now](const Taken& taken) { return now - taken.at > kRecentSeconds; });
    recent_->push_back({const_cast<Object&>(object), now, demanded, Deliberate(), stillAtPress_, wandered_});
}

void Button::Describe(Schema<Button>& schema) {
    NUVI_FIELDS(schema, click, interactable, dims, silent, pressedScale, padding, backKey, deliberate);
}

void Button::OnPointerDown() {
    held_ = interactable;
    if (deliberate) tap_.Press();
    if (held_ && !silent && *pressSound) (*pressSound)();
}

void Button::OnPointerDrag() {
    if (deliberate) tap_.Drag();
}

void Button::OnPointerClick() {
    // The button must have been interactable when the press began, which `held_` remembers, and
    // must still be so now.
    if (!held_ || !interactable || (deliberate && !tap_.Deliberate())) return;
    tap_.Take(Owner(), deliberate);
    click();
}

void Button::OnFrame() {
    // TakeBack is asked last, so a button that fails an earlier test does not call it.
    if (!backKey || !interactable || !Keys::Back() || !CanBePressed() || !Keys::TakeBack()) return;
    if (!silent && *pressSound) (*pressSound)();
    click();
}

bool Button::CanBePressed() const {
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        for (const Vec2& point : surface->TouchPoints(Owner())) {
            const Ref<Object> hit = Use<Input>().Pick(point);
            if (hit && hit->IsWithin(Owner())) return true;
        }
    }
    return false;
}

void Button::OnLateFrame() {
    // The negative time makes the depth fall once let go: a frame of 0.024 seconds adds 0.48 while
    // held and takes off 0.2 otherwise.
    depth_ = Clamp01(depth_ + Time::RealDelta() / (held_ ? kSinkSeconds : -kRiseSeconds));
    if (deliberate) tap_.Watch(Owner(), interactable);
}

void Button::OnDisable() {
    // A button disabled in the middle of a press thus comes back neither held nor drawn smaller.
    held_ = false;
    depth_ = 0;
}

}  // namespace nuvi
