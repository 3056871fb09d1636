/*
 * Starts tweens and edits them through their handles. Each function that starts one adds an entry
 * to `Tweens`, mostly with a closure that turns eased progress into a change of the object. Those
 * built on `Drive` read their start value in their first step, not when they are created. Handles
 * hold only an id and look the entry up at every call. Cancelling just raises a flag, and the
 * entry is removed later, at the end of the tween phase.
 */
#include "platform/tween/properties.h"
#include "platform/tween/tweens.h"

namespace nuvi {
namespace {

using Entry = Tweens::Entry;

// Returns the same id whether or not the entry was found, so that calls can be chained on a tween
// that is already over.
template <class Edit>
Tween Change(uint64_t id, Edit edit) {
    if (Entry* entry = Use<Tweens>().Find(id)) edit(*entry);
    return Tween(id);
}

/// Sets a switch on the tweens of an object.
void SetOn(Ref<Object> object, bool Entry::*flag, bool value) {
    // Only flags change and the list keeps its shape, so a callback may do this while the entries
    // are being stepped.
    for (const auto& entry : Use<Tweens>().entries) {
        if (entry->object == object) (*entry).*flag = value;
    }
}

void SetOnAll(bool Entry::*flag, bool value) {
    for (const auto& entry : Use<Tweens>().entries) (*entry).*flag = value;
}

/// Ends an object's scale punch where it began, so that quick taps do not pump the object up.
void SettlePunch(Ref<Object> object) {
    for (const auto& entry : Use<Tweens>().entries) {
        // The exchange must stay last in the condition, since it ends the entry: further forward
        // it would also end tweens of other kinds or objects.
        if (!entry->isPunchScale || entry->object != object || std::exchange(entry->over, true)) continue;
        // Progress 0 without `first` writes back the start scale that the closure has stored. A
        // punch that is still waiting has stored none and would write its target instead.
        if (entry->started) entry->apply(*object, 0, false);
    }
}

// The handle is taken by value, so the coroutine's frame owns a copy that outlives a temporary
// `Tween`.
Sequence WaitUntilOver(Tween tween) {
    while (tween.IsRunning()) co_await NextFrame();
}

/// Unlike `Lerp`, these go beyond the ends, as some eases do.
template <class T>
T Between(T from, T to, float progress) {
    // At 1 the target itself is returned, because from + (to - from) can miss it by a rounding
    // error.
    return progress == 1 ? to : from + (to - from) * progress;
}
Quat Between(Quat from, Quat to, float progress) { return glm::slerp(from, to, progress); }

template <class T, class Get, class Set>
Tween Drive(Ref<Object> object, Get get, Set set, T to, float seconds, Ease ease) {
    // `from` takes `to` only for its type, until the first step overwrites it. The lambda is
    // mutable so that the start value lasts from step to step.
    return Use<Tweens>().Add(object, seconds, ease, [=, from = to](Object& target, float progress, bool first) mutable {
        if (first) from = std::invoke(get, target);
        std::invoke(set, target, Between(from, to, progress));
    });
}

Tween DriveAxis(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Axis axis, float to,
                float seconds, Ease ease) {
    const int index = static_cast<int>(axis);
    // Reads the whole vector again at each step and replaces one component, so tweens on X and Y
    // of the same object can run side by side.
    const auto setAxis = [=](Object& target, float value) {
        Vec3 position = (target.*get)();
        position[index] = value;
        (target.*set)(position);
    };
    return Drive(
        object, [=](Object& target) { return (target.*get)()[index]; }, setAxis, to, seconds, ease);
}

Tween DriveProperty(Ref<Object> object, const std::string& name, Vec4 to, float seconds, Ease ease) {
    const auto found = FindProperty(*object, name);
    if (!found) throw std::runtime_error("'" + object->Path() + "' has no " + name + " to tween");
    // The property is looked up once, but its component may go before the tween ends. From then on
    // reads give zero and writes are dropped.
    const auto get = [found](Object&) { return found->component ? found->property.get() : Vec4(0); };
    const auto set = [found](Object&, Vec4 value) {
        if (found->component) found->property.set(value);
    };
    return Drive(object, get, set, to, seconds, ease);
}

}  // namespace

Tween Tween::Delay(float seconds) const {
    // A delay is negative time: after Delay(2) the tween starts once its time has risen from -2 to
    // 0. It replaces the time, so two delays do not add up, and a call on a running tween sends it
    // back to waiting.
    return Change(id_, [&](Entry& entry) { entry.time = -seconds; });
}

Tween Tween::RealTime() const {
    return Change(id_, [](Entry& entry) { entry.realTime = true; });
}

Tween Tween::Loop(int times) const {
    return Change(id_, [&](Entry& entry) { entry.passes = times; });
}

Tween Tween::PingPong(int times) const {
    Change(id_, [](Entry& entry) { entry.pingPong = true; });
    // There and back are two passes, so PingPong(3) plays six. kForever becomes -2, which is still
    // negative and so endless.
    return Loop(2 * times);
}

Tween Tween::OnStart(std::function<void()> call) const {
    return Change(id_, [&](Entry& entry) { entry.onStart = std::move(call); });
}

Tween Tween::OnUpdate(std::function<void(float)> call) const {
    return Change(id_, [&](Entry& entry) { entry.onUpdate = std::move(call); });
}

Tween Tween::Then(std::function<void()> call) const {
    // There is one slot for the end, so a second call replaces the first.
    return Change(id_, [&](Entry& entry) { entry.onEnd = std::move(call); });
}

void Tween::Cancel() const {
    // `Find` skips entries that are over, so `IsRunning` is false at once, even though the entry
    // stays in the list until the sweep.
    Change(id_, [](Entry& entry) { entry.over = true; });
}

void Tween::Pause() const {
    Change(id_, [](Entry& entry) { entry.paused = true; });
}

void Tween::Resume() const {
    Change(id_, [](Entry& entry) { entry.paused = false; });
}

bool Tween::IsRunning() const { return Use<Tweens>().Find(id_) != nullptr; }

Sequence Tween::Done() const { return WaitUntilOver(*this); }

namespace tween {

Tween Move(Ref<Object> object, Vec3 to, float seconds, Ease ease) {
    return Drive(object, &Object::Position, &Object::SetPosition, to, seconds, ease);
}

Tween Move(Ref<Object> object, Axis axis, float to, float seconds, Ease ease) {
    return DriveAxis(object, &Object::Position, &Object::SetPosition, axis, to, seconds, ease);
}

Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds, Ease ease) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds, ease);
}

Tween MoveLocal(Ref<Object> object, Axis axis, float to, float seconds, Ease ease) {
    return DriveAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds, ease);
}

Tween MoveAlong(Ref<Object> object, const BezierPath& path, float seconds, Ease ease, bool face) {
    // The path is captured by value, so the caller's need not outlive this call.
    return Use<Tweens>().Add(object, seconds, ease, [path, face](Object& target, float progress, bool) {
        target.SetPosition(path.PointAt(progress));
        if (!face) return;
        // Some eases leave 0..1. Well past an end, both points of the chord would be that same end
        // and leave no direction.
        const Vec3 way = path.DirectionAt(Clamp01(progress));
        target.SetRotation(glm::angleAxis(std::atan2(way.y, way.x), kForward));
    });
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds, Ease ease) {
    const auto set = [](Object& target, Vec3 scale) { target.SetLocalScale(scale); };
    if (ease == Ease::Punch) SettlePunch(object);
    const Tween scaling = Drive(object, &Object::LocalScale, set, to, seconds, ease);
    // `Drive` has just appended the entry, so it is the last one. Nothing may be added in between.
    Use<Tweens>().entries.back()->isPunchScale = ease == Ease::Punch;
    return scaling;
}

Tween Scale(Ref<Object> object, float to, float seconds, Ease ease) { return Scale(object, Vec3(to), seconds, ease); }

Tween Punch(Ref<Object> object, float factor, float seconds) {
    // Must come before the scale is read. With a factor of 1.2, a second tap while the object
    // stands at 1.1 would otherwise aim at 1.32 and spring back to 1.1, not 1.
    SettlePunch(object);
    return Scale(object, object->LocalScale() * factor, seconds, Ease::Punch);
}

Tween Rotate(Ref<Object> object, Vec3 to, float seconds, Ease ease) {
    return Drive(object, &Object::Rotation, &Object::SetRotation, Euler(to), seconds, ease);
}

Tween RotateAround(Ref<Object> object, Vec3 axis, float degrees, float seconds, Ease ease) {
    return Use<Tweens>().Add(
        object, seconds, ease, [=, from = Quat()](Object& target, float progress, bool first) mutable {
            if (first) from = target.LocalRotation();
            // Turns from the start by a growing angle, where a slerp would take the shorter arc,
            // so 720 degrees makes two full turns. Multiplying on the right makes the axis the
            // object's own. The axis must not be zero, as it is normalised.
            target.SetLocalRotation(from * glm::angleAxis(glm::radians(degrees * progress), glm::normalize(axis)));
        });
}

Tween Alpha(Ref<Object> object, float to, float seconds, Ease ease) {
    return DriveProperty(object, "alpha", Vec4(to), seconds, ease);
}

// Both ends are given, so nothing is read from the owner; it only bounds the tween's life.
Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
    return Use<Tweens>().Add(owner, seconds, ease,
                             [=](Object&, float progress, bool) { set(Between(from, to, progress)); });
}

Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> call) {
    // Without an `apply` the entry just keeps time. The call takes the slot of `Then`, so another
    // `Then` on the result replaces it.
    return Use<Tweens>().Add(owner, seconds, Ease::Linear, {}).Then(std::move(call));
}

bool IsTweening(Ref<Object> object) {
    // Entries that are over stay listed until the sweep, so they have to be skipped here.
    return object && std::ranges::any_of(Use<Tweens>().entries,
                                         [&](const auto& entry) { return entry->object == object && !entry->over; });
}

void Cancel(Ref<Object> object) { SetOn(object, &Entry::over, true); }
void Pause(Ref<Object> object) { SetOn(object, &Entry::paused, true); }
void Resume(Ref<Object> object) { SetOn(object, &Entry::paused, false); }
void CancelAll() { SetOnAll(&Entry::over, true); }
void Reserve(size_t count) { Use<Tweens>().entries.reserve(count); }

}  // namespace tween
}  // namespace nuvi
