/*
 * Turns the raw pointer into messages for UI objects and for sprites with flat colliders. For
 * sprites, a press opens an event that is updated while the finger is held and closed on release,
 * and without an open event moves and releases are ignored. Messages go to one fixed receiver if
 * there is one, else to the object under the finger and the one first pressed.
 */
#include "colouring/input/touch.h"

#include "colouring/tween/tween.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace nuvi {
namespace {

using SimpleTween::Tween;

constexpr float kPressedScale = 0.9f;

bool IsOver(const Object& object, Vec2 screenPosition) {
    const Ref<Object> hit = Use<Input>().Pick(screenPosition);
    // A hit on a child counts as a hit on the object itself.
    return hit && hit->IsWithin(object);
}

}  // namespace

bool InputUtil::IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition) {
    return isOnUI || IsOver(canvas.Owner(), screenPosition);
}

void EventTriggerListener::OnPointerDrag() {
    if (Pointer::Delta() != Vec2(0)) OnDragging(Owner());
}

void EventTriggerListener::OnFrame() {
    // Picking costs a search in each frame, so it is skipped when nobody listens.
    if (OnEnter.Empty() && OnExit.Empty()) return;
    const bool inside = Pointer::Held() && IsOver(Owner(), Pointer::Position());
    // Fires only when the state changes. Lifting the finger counts as leaving, since inside needs
    // a held pointer.
    if (inside != std::exchange(inside_, inside)) (inside ? OnEnter : OnExit)(Owner());
}

void UITouchScale::OnPointerDown() {
    Tween::Kill(Owner());
    Tween::DOScale(Owner(), m_Scale * kPressedScale, 0.2f)->Play();
}

void UITouchScale::OnPointerUp() {
    Tween::Kill(Owner());
    const auto spring = Tween::Sequence();
    // Goes to the pressed size first, so that a tap too short for the press animation still shows
    // a squeeze.
    spring->Append(Tween::DOScale(Owner(), m_Scale * kPressedScale, 0.15f));
    spring->Append(Tween::DOScale(Owner(), m_Scale, 0.15f));
    spring->Play();
}

void SpriteLayerInputManager::Describe(Schema<SpriteLayerInputManager>& schema) {
    NUVI_FIELDS(schema, messageReceiver, isCheckOnUGUI, layerMask, raycastCamera, clickDelta, clickMoveValid,
                clickNoneMoveValid);
}

void SpriteLayerInputManager::OnStart() {
    if (!raycastCamera) raycastCamera = Camera::Main();
}

void SpriteLayerInputManager::OnFrame() {
    if (Pointer::TouchCount() > 1) return;
    if (Pointer::Down()) {
        // No event is opened, so the rest of a touch that began on the UI is ignored too.
        if (isCheckOnUGUI && InputUtil::CheckMouseOnUI()) return;
        TouchDown();
    } else if (m_event && Pointer::Up()) {
        TouchUp();
    }
    // After a release the event is gone, so OnMove does not follow OnUp.
    if (m_event && Pointer::Held()) {
        FollowPointer();
        Send(&Receiver::OnMove);
    }
}

void SpriteLayerInputManager::FollowPointer() {
    const Vec3 point = raycastCamera->ScreenToWorld(Pointer::Position(), 0);
    // The exchange stores the new point and gives back the old one: from x = 1 to x = 3, detal.x
    // is 2.
    m_event->detal = point - std::exchange(m_event->position, point);
    const Ref<Collider> collider = Physics::OverlapPoint2D(Vec2(point), layerMask);
    m_event->pointerOnObject = collider ? Ref<Object>(collider->Owner()) : nullptr;
}

void SpriteLayerInputManager::TouchDown() {
    m_touchTimeDelta = Time::RealElapsed();
    m_event = TouchEvent{};
    FollowPointer();
    // Built anew to drop the detal that FollowPointer has just measured from the zero position of
    // an empty event.
    m_event = {
        .pressPosition = m_event->position, .position = m_event->position, .pressObject = m_event->pointerOnObject};
    if (m_event->pressObject) Send(&Receiver::OnDown);
}

void SpriteLayerInputManager::TouchUp() {
    FollowPointer();
    const bool onObject = static_cast<bool>(m_event->pointerOnObject);
    // A click needs a short press that ends on the object where it began, or on none both times,
    // and within the distance limit for that case.
    if (Time::RealElapsed() - m_touchTimeDelta < clickDelta && m_event->pointerOnObject == m_event->pressObject &&
        glm::distance(m_event->pressPosition, m_event->position) < (onObject ? clickMoveValid : clickNoneMoveValid)) {
        Send(onObject ? &Receiver::OnClick : &Receiver::OnClickNone);
    }
    Send(&Receiver::OnUp);
    // Must come last, as Send reads the event.
    m_event.reset();
}

void SpriteLayerInputManager::Send(void (Receiver::*message)(const TouchEvent&)) {
    const auto tell = [&](Ref<Object> object) {
        if (!object) return;
        object->Notify([&](Component& component) {
            if (auto* receiver = dynamic_cast<Receiver*>(&component)) (receiver->*message)(*m_event);
        });
    };
    if (messageReceiver) return tell(messageReceiver);
    tell(m_event->pointerOnObject);
    // The pressed object hears of the touch even after the finger has slid off it, but is not told
    // twice while still under it.
    if (m_event->pressObject != m_event->pointerOnObject) tell(m_event->pressObject);
}

}  // namespace nuvi
