#pragma once

#include "platform/scene/run.h"
#include "platform/tween/tween.h"

namespace nuvi {

/// Runs the tweens, in the order in which they were started. Game code uses tween.h.
class Tweens : public System {
public:
    /// Sets the object for an eased progress. At the `first` call it notes where the object starts from.
    using Apply = std::function<void(Object& object, float progress, bool first)>;

    struct Entry {
        uint64_t id = 0;
        Ref<Object> object;
        float seconds = 0;
        float time = 0;  ///< Below 0 during the delay.
        int passes = 1;
        Ease ease = Ease::Linear;
        bool pingPong = false;
        bool realTime = false;
        bool paused = false;
        bool started = false;
        bool over = false;
        bool isPunchScale = false;
        Apply apply;
        std::function<void(float)> onUpdate;
        std::function<void()> onStart;
        std::function<void()> onEnd;
    };

    Tween Add(Ref<Object> object, float seconds, Ease ease, Apply apply);
    /// Null for a tween that is over.
    Entry* Find(uint64_t id);
    void OnPhase(Phase phase) override;
    /// The next frame while one moves; else the end of the soonest delay.
    double SecondsToDue() const override;

    /// In order of id. Each has its own address, since a callback may start tweens.
    std::vector<std::unique_ptr<Entry>> entries;

private:
    static void Step(Entry& entry, float seconds);
};

}  // namespace nuvi
