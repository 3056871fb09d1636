#pragma once

#include "colouring/tween/base_tween.h"

namespace nuvi::SimpleTween {

/// Plays its members one after another. A yoyo replays them in reverse order, but each of them forward.
class TweenQueue : public BaseTween {
public:
    std::shared_ptr<TweenQueue> Append(TweenPtr tween);
    std::shared_ptr<TweenQueue> ApendCallBack(Callback action);
    void ClearQueue() { _list.clear(); }

    TweenPtr Play() override;
    TweenPtr Pause() override;
    TweenPtr Resume() override;
    void Reset() override;
    bool Update() override;

private:
    bool HasCurrent() const { return _index >= 0 && _index < std::ssize(_list); }
    /// Moves `_index` on; false when there is no member left to play.
    bool Advance();

    std::vector<TweenPtr> _list;
    int _index = -1;
};

/// Plays its members side by side, and ends with the last of them.
class TweenSpawn : public BaseTween {
public:
    std::shared_ptr<TweenSpawn> Append(TweenPtr tween);
    void ClearQueue();

    TweenPtr Play() override;
    TweenPtr Pause() override;
    TweenPtr Resume() override;
    void Reset() override;
    bool Update() override;

private:
    void PlayMembers();

    std::vector<TweenPtr> _list;
    std::vector<TweenPtr> unfinished_;
};

}  // namespace nuvi::SimpleTween
