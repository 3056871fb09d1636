#pragma once

#include <memory>

#include "colouring/tween/ease.h"
#include "platform/scene/component.h"

namespace nuvi::SimpleTween {

enum class LoopType { None, Restart, Yoyo };

class BaseTween;
using TweenPtr = std::shared_ptr<BaseTween>;

/// Moves up to four numbers from a start to an end. It does nothing until `Play`; setters return the tween, to chain.
class BaseTween : public std::enable_shared_from_this<BaseTween> {
public:
    using Callback = std::function<void()>;

    virtual ~BaseTween() = default;

    /// Ties it to something: `target` may be empty, and without `get` the start is never read again.
    TweenPtr Bind(Ref<Entity> target, Property value, Vec4 end, float time);
    TweenPtr DOFloat(float startFloat, float endFloat, float time, std::function<void(float)> OnChange);

    /// Twice `loopCount` passes; without end for 0 or less.
    TweenPtr SetLoop(int loopCount, LoopType type);
    TweenPtr SetDelay(float delay) { return With(_delay, delay); }
    /// Keeps the start value from when it was made.
    TweenPtr SetFromStart(bool fromStart) { return With(_fromStart, fromStart); }
    /// Real time is the default.
    TweenPtr SetIgnoreTimeScale(bool ignore) { return With(_ignoreTimeScale, ignore); }
    TweenPtr SetEase(Ease ease) { return With(_ease, TweenEase::Exists(ease) ? ease : _ease); }
    TweenPtr OnStart(Callback call) { return With(_OnStart, std::move(call)); }
    TweenPtr OnUpdate(Callback call) { return With(_OnUpdate, std::move(call)); }
    TweenPtr OnComplete(Callback call) { return With(_OnComplete, std::move(call)); }
    TweenPtr OnStepComplete(Callback call) { return With(_OnStepComplete, std::move(call)); }

    virtual TweenPtr Play();
    virtual TweenPtr Pause();
    virtual TweenPtr Resume();
    /// No callback follows.
    virtual TweenPtr Kill();
    /// Drops its target and callbacks.
    virtual void Reset();
    /// True while it goes on.
    virtual bool Update();

    bool isPaused() const { return _isPause; }
    /// Ends when the tween completes, or is killed.
    Task<void> WaitForCompletion() { return WaitFor(shared_from_this()); }

protected:
    friend class Tween;
    friend class TweenQueue;
    friend class TweenSpawn;

    static void Fire(const Callback& call);
    /// Clears the switches, and joins the running tweens unless a sequence or group drives it.
    void Begin();
    /// Counts the pass that has ended, and tells whether another follows.
    bool HasAnotherPass();
    void Complete();

    Callback _OnStart, _OnUpdate, _OnComplete, _OnStepComplete;
    LoopType _loopType = LoopType::None;
    bool _isReversed = false;
    bool _isPause = false;
    bool _isDead = false;
    bool _autoPlay = true;

private:
    template <class T>
    TweenPtr With(T& field, T value) {
        field = std::move(value);
        return shared_from_this();
    }
    static Task<void> WaitFor(TweenPtr tween);
    double Now() const;

    /// Nothing for a tween of a plain value.
    std::optional<Ref<Entity>> _target;
    Property _value;
    Vec4 _start{0};
    Vec4 _end{0};
    float _time = 0;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    int _loopCount = 0;
    int _cache_loopCount = 0;
    std::optional<double> _startTime;
    double _paseTime = 0;
    bool _fromStart = false;
    bool _ignoreTimeScale = true;
    bool _running = false;
};

}  // namespace nuvi::SimpleTween
