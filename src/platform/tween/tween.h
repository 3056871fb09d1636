#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/tween/bezier_path.h"
#include "platform/tween/ease.h"

namespace nuvi {

/// Names a tween that one of the functions below started. It is safe to keep, and does nothing once the tween is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    Tween Delay(float seconds) const;
    /// Runs whatever the game's time scale.
    Tween RealTime() const;
    /// Plays so many times in all.
    Tween Loop(int times = kForever) const;
    /// Goes there and back so many times.
    Tween PingPong(int times = kForever) const;
    /// When the delay is over.
    Tween OnStart(std::function<void()> call) const;
    /// After each step, with the eased progress.
    Tween OnUpdate(std::function<void(float)> call) const;
    /// At the end, unless it was cancelled or its object is gone.
    Tween Then(std::function<void()> call) const;

    /// Leaves the object as it is now.
    void Cancel() const;
    void Pause() const;
    void Resume() const;
    /// Also while it waits or is paused.
    bool IsRunning() const;
    /// For `co_await tween::Move(...).Done()`.
    Sequence Done() const;

private:
    uint64_t id_ = 0;
};

enum class Axis { X, Y, Z };

// A tween reads its start value when its delay is over. It runs on while its object is hidden, and ends with it.
namespace tween {

Tween Move(Ref<Object> object, Vec3 to, float seconds, Ease ease = Ease::Linear);
Tween Move(Ref<Object> object, Axis axis, float to, float seconds, Ease ease = Ease::Linear);
/// In a canvas, this moves the offset from the anchor.
Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds, Ease ease = Ease::Linear);
Tween MoveLocal(Ref<Object> object, Axis axis, float to, float seconds, Ease ease = Ease::Linear);
/// Along a curve in the world. With `face`, the object's x axis points along its way.
Tween MoveAlong(Ref<Object> object, const BezierPath& path, float seconds, Ease ease = Ease::Linear, bool face = false);

Tween Scale(Ref<Object> object, Vec3 to, float seconds, Ease ease = Ease::Linear);
Tween Scale(Ref<Object> object, float to, float seconds, Ease ease = Ease::Linear);
/// Swells to `factor` times the object's scale and springs back.
Tween Punch(Ref<Object> object, float factor, float seconds);

/// To Euler angles, by the shortest way.
Tween Rotate(Ref<Object> object, Vec3 to, float seconds, Ease ease = Ease::Linear);
/// By any number of degrees about one of the object's own axes, such as `kForward`.
Tween RotateAround(Ref<Object> object, Vec3 axis, float degrees, float seconds, Ease ease = Ease::Linear);

/// The alpha of the object's canvas group, or else of its sprite, image or text. Throws when it has none.
Tween Alpha(Ref<Object> object, float to, float seconds, Ease ease = Ease::Linear);

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set,
            Ease ease = Ease::Linear);
Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> call);

/// Counts tweens that wait or are paused too.
bool IsTweening(Ref<Object> object);
void Cancel(Ref<Object> object);
void Pause(Ref<Object> object);
void Resume(Ref<Object> object);
/// Resets the whole facility.
void CancelAll();
/// Makes room for so many tweens at once; more are possible.
void Reserve(size_t count);

}  // namespace tween
}  // namespace nuvi
