/*
 * Turns queued device events into the pointer and key state of a frame, and leads each press from
 * start to end. In the Input phase the queue is read as far as one frame may go. A new press then
 * picks its surface and object, and later frames send drags and the release to that same pair,
 * wherever the finger has moved.
 */
#include "platform/input/pointer.h"

namespace nuvi {

void PointerSurface::Press(Ref<Object> object) {
    object->Notify([](Component& component) { component.OnPointerDown(); });
}

void PointerSurface::Drag(Ref<Object> object) {
    // A press lasts over several frames and its object may be destroyed meanwhile; using the empty
    // reference would throw.
    if (object) object->Notify([](Component& component) { component.OnPointerDrag(); });
}

void PointerSurface::Release(Ref<Object> object) {
    if (!object) return;
    // A click needs the release to hit the object that was pressed. After sliding off it, only the
    // pointer-up is told.
    if (Use<Input>().Pick(Pointer::Position()) == object) {
        object->Notify([](Component& component) { component.OnPointerClick(); });
    }
    object->Notify([](Component& component) { component.OnPointerUp(); });
}

void Input::AddSurface(PointerSurface& surface) {
    // FindHit stops at the first surface that answers, so UI goes to the front. Among UI surfaces,
    // the one added last is asked first.
    surfaces_.insert(surface.IsUi() ? surfaces_.begin() : surfaces_.end(), &surface);
}

void Input::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    TakeEvents();
    if (down_) {
        pressed_ = FindHit(position_);
        if (pressed_.surface) pressed_.surface->Press(pressed_.object);
    }
    if (!pressed_.surface) return;
    if (up_) {
        // The press is closed before any handler runs, so an exception from one cannot leave it
        // open.
        const Hit released = std::exchange(pressed_, {});
        released.surface->Release(released.object);
    } else {
        // Also runs in the frame of the press, right after Press.
        pressed_.surface->Drag(pressed_.object);
    }
}

void Input::TakeEvents() {
    down_ = up_ = back_ = backTaken_ = false;
    typed_.clear();
    const Vec2 before = position_;
    // Stops after an event that sets a flag. For Down, Move, Up in the queue, this frame takes
    // Down and the next takes Move and Up.
    for (; !queue_.empty() && !down_ && !up_ && !back_; queue_.pop_front()) {
        const Event& event = queue_.front();
        switch (event.kind) {
            case Event::Kind::Down:
            case Event::Kind::Move:
            case Event::Kind::Up: TakeFinger(event); break;
            case Event::Kind::Back: back_ = !keysHeld; break;
            default: typed_.push_back(event);
        }
    }
    // The jump to where a finger lands is no movement. `up_` is asked too, because `finger_` is
    // already empty in the frame of the release.
    delta_ = down_ || !(finger_ || up_) ? Vec2{0} : position_ - before;
}

void Input::TakeFinger(const Event& event) {
    // A second finger stays listed until it lifts, even if the first lifts earlier, so it cannot
    // take over the pointer halfway.
    const bool isOther = std::ranges::count(otherFingers_, event.finger) > 0 || (finger_ && finger_ != event.finger);
    if (isOther) {
        if (event.kind == Event::Kind::Down) otherFingers_.push_back(event.finger);
        if (event.kind == Event::Kind::Up) std::erase(otherFingers_, event.finger);
        return;
    }
    position_ = event.position;
    if (event.kind == Event::Kind::Down && !finger_) {
        down_ = true;
        finger_ = event.finger;
    } else if (event.kind == Event::Kind::Up && finger_) {
        up_ = true;
        finger_.reset();
    }
}

Input::Hit Input::FindHit(Vec2 point) const {
    for (PointerSurface* surface : surfaces_) {
        if (const Ref<Object> object = surface->Pick(point)) return {surface, object};
    }
    return {};
}

bool Pointer::IsOverUi() {
    return std::ranges::any_of(Use<Input>().Surfaces(),
                               [](PointerSurface* surface) { return surface->IsUi() && surface->Pick(Position()); });
}

int Pointer::TouchCount() {
    const Input& input = Use<Input>();
    return Held() + (input.multiTouch_ ? static_cast<int>(input.otherFingers_.size()) : 0);
}

}  // namespace nuvi
