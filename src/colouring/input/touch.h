#pragma once

#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"

namespace nuvi {

class InputUtil {
public:
    /// No touch counts: the iris is up, or a picture was chosen.
    static inline PerRun<bool> isOnUI{false};

    static bool CheckMouseOnUI() { return isOnUI || IsPointerOverUI(); }
    static bool IsPointerOverUI() { return Pointer::IsOverUi(); }
    static bool IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition);
};

/// Hands the pointer events of a UI object to functions set in code.
class EventTriggerListener : public Component {
public:
    static EventTriggerListener& Get(Ref<Object> go) { return *go->GetOrAdd<EventTriggerListener>(); }

    Event<Ref<Object>> OnClick, OnDown, OnEnter, OnExit, OnUp, OnDragging;

    void OnPointerClick() override { OnClick(Owner()); }
    void OnPointerDown() override { OnDown(Owner()); }
    void OnPointerUp() override { OnUp(Owner()); }
    void OnPointerDrag() override;
    void OnFrame() override;

private:
    bool inside_ = false;
};

/// Shrinks under the finger and springs back.
class UITouchScale : public Component {
public:
    void OnCreate() override { m_Scale = Owner().LocalScale(); }
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    Vec3 m_Scale{1};
};

/// Tells flat colliders of the touches on them.
class SpriteLayerInputManager : public Component {
public:
    /// Positions are in the world.
    struct TouchEvent {
        Vec3 pressPosition{0};
        Vec3 position{0};
        /// The last move.
        Vec3 detal{0};
        Ref<Object> pressObject;
        Ref<Object> pointerOnObject;
    };
    /// A component that wants the messages derives from this too.
    struct Receiver {
        virtual ~Receiver() = default;
        virtual void OnDown(const TouchEvent&) {}
        virtual void OnMove(const TouchEvent&) {}
        virtual void OnUp(const TouchEvent&) {}
        virtual void OnClick(const TouchEvent&) {}
        virtual void OnClickNone(const TouchEvent&) {}
    };
    static void Describe(Schema<SpriteLayerInputManager>& schema);

    bool isCheckOnUGUI = true;
    LayerMask layerMask;
    Ref<Camera> raycastCamera;
    /// Gets every message, in place of the touched objects.
    Ref<Object> messageReceiver;
    /// The longest press that is a click, in real seconds.
    float clickDelta = 0.5f;
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

    void OnStart() override;
    void OnFrame() override;

private:
    void FollowPointer();
    void TouchDown();
    void TouchUp();
    void Send(void (Receiver::*message)(const TouchEvent&));

    std::optional<TouchEvent> m_event;
    double m_touchTimeDelta = 0;
};

/// Gives a layer of sprites the scale of a camera's canvas.
class SpriteLayerScaler : public Component {
public:
    static void Describe(Schema<SpriteLayerScaler>& schema) { NUVI_FIELDS(schema, referenceCanvas); }

    Ref<Canvas> referenceCanvas;

    void OnStart() override {
        if (referenceCanvas) Owner().SetLocalScale(referenceCanvas->Owner().LocalScale() * 100.0f);
    }
};

}  // namespace nuvi
