/*
 * Turns the time since `Play` into a progress from 0 to 1, eases it, and hands the mixed value to
 * a setter. `Play` sets the clock and `Begin` the switches; from then on each `Update` does one
 * step and returns false once the tween has completed. A tween on its own is given to `Tween` to
 * run, while a member of a queue or group waits for its owner's calls.
 */
#include "colouring/tween/base_tween.h"

#include "colouring/tween/tween.h"

namespace nuvi::SimpleTween {

TweenPtr BaseTween::Bind(Ref<Entity> target, Property value, Vec4 end, float time) {
    if (target) _target = target;
    _value = std::move(value);
    if (_value.get) _start = _value.get();
    _end = end;
    return With(_time, time);
}

TweenPtr BaseTween::DOFloat(float startFloat, float endFloat, float time, std::function<void(float)> OnChange) {
    _start = Vec4{startFloat};
    return Bind({}, {.set = [OnChange](Vec4 value) { OnChange(value.x); }}, Vec4{endFloat}, time);
}

TweenPtr BaseTween::SetLoop(int loopCount, LoopType type) {
    // `_loopCount` is used up while playing; the second copy lets `Begin` restore it for another
    // run.
    _loopCount = _cache_loopCount = 2 * loopCount;
    return With(_loopType, type);
}

double BaseTween::Now() const { return _ignoreTimeScale ? Time::RealElapsed() : Time::Elapsed(); }

void BaseTween::Fire(const Callback& call) {
    if (call) Callback{call}();  // A copy, since it may reset the tween.
}

TweenPtr BaseTween::Play() {
    // Read afresh, so the motion begins where the target is now and not where it was when bound. A
    // target that is gone is not read.
    if (!_fromStart && _value.get && (!_target || *_target)) _start = _value.get();
    _startTime = Now() + _delay;
    Begin();
    return shared_from_this();
}

void BaseTween::Begin() {
    _isReversed = _isPause = _isDead = false;
    _running = true;
    _loopCount = _cache_loopCount;
    // A member driven by a queue or group stops here, before `_OnStart`.
    if (!_autoPlay) return;
    Fire(_OnStart);
    Tween::AddTween(shared_from_this());
}

bool BaseTween::Update() {
    // The target has gone, so its value is left alone, but `_OnComplete` still fires and whoever
    // waits goes on.
    if (_target && !*_target) {
        Complete();
        return false;
    }
    if (!_startTime || Now() < *_startTime || _isPause) return true;

    constexpr double kRounding = 1e-5;
    const double elapsed = Now() - *_startTime;
    // A time of 0 gives 1 at once, and so never reaches the division.
    const float progress = elapsed + kRounding >= _time ? 1 : static_cast<float>(elapsed / _time);
    if (_value.set)
        _value.set(glm::mix(_isReversed ? _end : _start, _isReversed ? _start : _end, TweenEase::Of(_ease, progress)));
    Fire(_OnUpdate);
    if (progress < 1) return true;
    if (!HasAnotherPass()) {
        Complete();
        return false;
    }
    // The delay counts only before the first pass.
    _startTime = Now();
    _isReversed ^= _loopType == LoopType::Yoyo;
    Fire(_OnStepComplete);
    return true;
}

// `SetLoop(1, ...)` stores 2: the first pass leaves 1 and goes on, the second leaves 0 and ends. A
// yoyo thus goes there and back.
bool BaseTween::HasAnotherPass() { return _loopType != LoopType::None && (_loopCount <= 0 || --_loopCount > 0); }

void BaseTween::Complete() {
    _running = false;
    _isPause = true;
    Fire(_OnComplete);
}

TweenPtr BaseTween::Pause() {
    _paseTime = Now();
    return With(_isPause, true);
}

TweenPtr BaseTween::Resume() {
    // Moves the start by the length of the pause: paused at 3 and resumed at 5, it shifts by 2,
    // and progress goes on where it stopped.
    if (_startTime && _isPause) *_startTime += Now() - _paseTime;
    return With(_isPause, false);
}

TweenPtr BaseTween::Kill() {
    _running = false;
    _isPause = true;
    return With(_isDead, true);
}

void BaseTween::Reset() {
    _OnStart = _OnUpdate = _OnComplete = _OnStepComplete = {};
    _fromStart = _isReversed = _isPause = _isDead = _running = false;
    _autoPlay = _ignoreTimeScale = true;
    _time = _delay = 0;
    _loopCount = 0;
    _loopType = LoopType::None;
    _ease = Ease::Linear;
    _startTime.reset();
    _target.reset();
    _value = {};
}

// Takes the pointer by value, so the tween lives as long as someone waits for it.
Task<void> BaseTween::WaitFor(TweenPtr tween) {
    while (tween->_running) co_await NextFrame();
}

}  // namespace nuvi::SimpleTween
