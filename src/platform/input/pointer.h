#pragma once

#include <deque>

#include "platform/scene/component.h"
#include "platform/scene/run.h"

namespace nuvi {

/// Something that can be pressed: the UI, or the colliders.
class PointerSurface {
public:
    virtual ~PointerSurface() = default;

    /// The UI is asked first, and a press that it takes goes no further.
    virtual bool IsUi() const { return false; }
    /// The object that a press at this screen point would go to; empty when it would pass.
    virtual Ref<Object> Pick(Vec2 point) = 0;
    /// Screen points at which `object` might be touched, the best first; none when it is not of this surface.
    virtual std::vector<Vec2> TouchPoints(const Object& object) = 0;
    /// The objects that would react to a press, were they not covered.
    virtual std::vector<Ref<Object>> Targets() = 0;

    // The course of a press that `Pick` took. By default the object's components are told.
    virtual void Press(Ref<Object> object);
    virtual void Drag(Ref<Object> object);
    virtual void Release(Ref<Object> object);
};

/// Takes the device's events and hands them out frame by frame. Game code reads `Pointer` and `Keys`.
class Input : public System {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Back, Text, Backspace, Enter };
        Kind kind = Kind::Move;
        Vec2 position;
        int finger = 0;
        std::string text;
    };

    /// A press and its release never fall into one frame: the later event waits.
    void Post(Event event) { queue_.push_back(std::move(event)); }
    void OnPhase(Phase phase) override;
    /// The next frame while a finger is down or an event waits.
    double SecondsToDue() const override { return queue_.empty() && !finger_ ? kNever : 0; }

    /// The surface must be a system of this run.
    void AddSurface(PointerSurface& surface);
    const std::vector<PointerSurface*>& Surfaces() const { return surfaces_; }
    /// While set, the back key does nothing.
    bool keysHeld = false;
    /// What a press at this point would go to, on any surface.
    Ref<Object> Pick(Vec2 point) const { return FindHit(point).object; }

private:
    friend class Pointer;
    friend class Keys;

    struct Hit {
        PointerSurface* surface = nullptr;
        Ref<Object> object;
    };

    void TakeEvents();
    void TakeFinger(const Event& event);
    Hit FindHit(Vec2 point) const;

    std::deque<Event> queue_;
    std::vector<PointerSurface*> surfaces_;
    Hit pressed_;
    std::optional<int> finger_;
    std::vector<int> otherFingers_;
    Vec2 position_{-1};
    Vec2 delta_{0};
    bool down_ = false;
    bool up_ = false;
    bool back_ = false;
    bool backTaken_ = false;
    bool multiTouch_ = true;
    std::vector<Event> typed_;
};

/// The first finger, or the mouse. Also sees presses that the UI took.
class Pointer {
public:
    /// In screen pixels from the bottom left.
    static Vec2 Position() { return Use<Input>().position_; }
    /// How far a held finger moved in this frame.
    static Vec2 Delta() { return Use<Input>().delta_; }
    /// Pressed in this frame.
    static bool Down() { return Use<Input>().down_; }
    /// From the frame of the press up to, but not including, that of the release.
    static bool Held() { return Use<Input>().finger_.has_value(); }
    /// Released in this frame.
    static bool Up() { return Use<Input>().up_; }
    static bool IsOverUi();

    /// Fingers on the screen; at most one while multi-touch is off.
    static int TouchCount();
    static void SetMultiTouch(bool on) { Use<Input>().multiTouch_ = on; }
};

class Keys {
public:
    /// The back key was pressed in this frame.
    static bool Back() { return Use<Input>().back_; }
    /// Whether the back key was pressed in this frame and nothing has taken it yet; takes it. For handlers that
    /// may lie one over another, so that one press is answered once.
    static bool TakeBack() { return Use<Input>().back_ && !std::exchange(Use<Input>().backTaken_, true); }
    /// This frame's Text, Backspace and Enter events.
    static const std::vector<Input::Event>& Typed() { return Use<Input>().typed_; }
};

}  // namespace nuvi
