/*
 * Lets one tween drive others, in turn or side by side. `Append` takes a member out of automatic
 * play, so that it moves only when its owner's `Update` calls it, and a member's false return
 * tells the owner to go on to the next or to count it as finished. The owner itself joins the
 * running tweens through `Begin`, or is driven in turn by another queue or group.
 */
#include "colouring/tween/composites.h"

namespace nuvi::SimpleTween {

std::shared_ptr<TweenQueue> TweenQueue::Append(TweenPtr tween) {
    tween->_autoPlay = false;
    _list.push_back(std::move(tween));
    // Shares ownership with the base pointer but keeps the derived type, so that calls can be
    // chained.
    return {shared_from_this(), this};
}

std::shared_ptr<TweenQueue> TweenQueue::ApendCallBack(Callback action) {
    // A tween with no duration completes on its first update, which runs the action in its turn.
    return Append(std::make_shared<BaseTween>()->OnComplete(std::move(action)));
}

TweenPtr TweenQueue::Play() {
    _index = 0;
    // An empty queue never starts, so waiting for it ends at once.
    if (HasCurrent()) {
        _list.front()->Play();
        Begin();
    }
    return shared_from_this();
}

bool TweenQueue::Update() {
    if (!HasCurrent() || _isPause) return true;
    // The copy keeps the member alive should one of its callbacks clear the list.
    if (!TweenPtr { _list[_index] } -> Update()) {
        Fire(_OnStepComplete);
        if (!Advance()) {
            Complete();
            return false;
        }
        _list[_index]->Play();
    }
    Fire(_OnUpdate);
    return true;
}

bool TweenQueue::Advance() {
    _index += _isReversed ? -1 : 1;
    if (HasCurrent()) return true;
    if (_list.empty() || !HasAnotherPass()) return false;
    _isReversed = _loopType == LoopType::Yoyo && !_isReversed;
    const int last = static_cast<int>(_list.size()) - 1;
    // The member at the turn is not played twice: three members go 0, 1, 2, then 1, 0, then 1, 2.
    // The clamp keeps a single member at 0.
    _index = _loopType == LoopType::Yoyo ? std::clamp(_isReversed ? last - 1 : 1, 0, last) : 0;
    return true;
}

TweenPtr TweenQueue::Pause() {
    if (HasCurrent()) _list[_index]->Pause();
    return BaseTween::Pause();
}

TweenPtr TweenQueue::Resume() {
    if (HasCurrent()) _list[_index]->Resume();
    return BaseTween::Resume();
}

void TweenQueue::Reset() {
    BaseTween::Reset();
    for (const TweenPtr& member : std::exchange(_list, {})) member->Reset();
}

std::shared_ptr<TweenSpawn> TweenSpawn::Append(TweenPtr tween) {
    tween->_autoPlay = false;
    // The group waits for all its members, so one that looped without end would keep it from
    // finishing.
    tween->_loopType = LoopType::None;
    _list.push_back(std::move(tween));
    return {shared_from_this(), this};
}

void TweenSpawn::ClearQueue() { _list = unfinished_ = {}; }

TweenPtr TweenSpawn::Play() {
    if (!_list.empty()) {
        PlayMembers();
        Begin();
    }
    return shared_from_this();
}

void TweenSpawn::PlayMembers() {
    // `_list` stays whole for further passes, while this copy shrinks as members finish.
    unfinished_ = _list;
    for (const TweenPtr& member : _list) member->Play();
}

bool TweenSpawn::Update() {
    if (_isPause) return true;
    // Goes over a copy, since finished members are erased from `unfinished_` on the way.
    for (const TweenPtr& member : std::vector(unfinished_)) {
        if (!member->Update()) std::erase(unfinished_, member);
    }
    Fire(_OnUpdate);
    if (!unfinished_.empty()) return true;
    Fire(_OnStepComplete);
    const bool again = HasAnotherPass();
    // All members start again together, and forward even in a yoyo.
    again ? PlayMembers() : Complete();
    return again;
}

TweenPtr TweenSpawn::Pause() {
    for (const TweenPtr& member : unfinished_) member->Pause();
    return BaseTween::Pause();
}

TweenPtr TweenSpawn::Resume() {
    for (const TweenPtr& member : unfinished_) member->Resume();
    return BaseTween::Resume();
}

void TweenSpawn::Reset() {
    BaseTween::Reset();
    for (const TweenPtr& member : _list) member->Reset();
    ClearQueue();
}

}  // namespace nuvi::SimpleTween
