#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/anim/controller.h"

namespace nuvi::anim {

/// Where a controller stands: its parameters, and the states that play on each layer. It knows nothing of objects.
class StateMachine {
public:
    /// A state that plays. Those before the last one of a layer are fading out.
    struct Playing {
        const State* state = nullptr;
        float time = 0;
        int laps = 0;
        size_t nextCue = 0;
        float faded = 1;  ///< How far it has faded in.
        float fadeSeconds = 0;
    };
    struct LayerPlay {
        std::vector<Playing> playing;
        float weight = 1;
    };
    /// The value of a channel, and which of its numbers some state touches.
    struct Output {
        Vec4 value{0};
        Vec4 touched{0};
    };

    explicit StateMachine(const AnimatorController& controller);

    /// Goes back to the default states, parameters and weights. An `Advance` that is under way stops.
    void Reset();
    void Enter(size_t layer, const State& state, float fadeSeconds);
    /// Moves on, through every event and transition on the way. `fire` may change the machine.
    void Advance(float seconds, const std::function<void(const Cue&)>& fire);
    /// Blends what plays over the channels' rest values, which `outputs` holds at the call. The value of a channel
    /// that switches is the number of its choice, counted from 1.
    void Evaluate(std::span<Output> outputs);

    /// Counts every change of state.
    unsigned Changes() const { return changes_; }
    /// Whether the picture stays as it is until something is asked of the machine.
    bool Settled() const;
    /// The state's seconds until the next cue, exit or end of a state on some layer; 0 while one fades.
    float SecondsToMark() const;

    std::vector<float> parameters;
    std::vector<LayerPlay> layers;

private:
    struct Mix {
        Change sum{Vec4(0), Vec4(0)};
        Vec4 cover{0};
        Vec4 rest{0};
        float choiceWeight = 0;
    };

    void AdvanceLayer(size_t layer, float seconds, const std::function<void(const Cue&)>& fire);
    bool TakeTransition(size_t layer);
    bool Holds(const Condition& condition) const;
    float EffectiveWeight(size_t layer) const;

    const AnimatorController& controller_;
    unsigned changes_ = 0;
    unsigned resets_ = 0;
    std::vector<Mix> mixes_;
    std::vector<int> mixed_;
};

}  // namespace nuvi::anim
