/*
 * Plays the states of each layer and blends them into one value per channel. `AdvanceLayer` moves
 * time no further than the next mark, which is a cue, an exit or the end of a lap, and deals with
 * what is due there before it goes on. `Evaluate` weights the states of each layer and lays the
 * layers over each other from the first up. States are held by pointer into the controller, which
 * has to outlive the machine unchanged.
 */
#include "platform/anim/state_machine.h"

#include <limits>
#include <ranges>

namespace nuvi::anim {
namespace {

using Playing = StateMachine::Playing;

/// Ends a ring of transitions that take no time.
constexpr int kMostInstantChanges = 16;

/// The time within a lap at which a transition with an exit time is due.
float ExitTime(const State& state, float exit) {
    // Exits count in laps: in a loop of 2 seconds, 2.25 is due 0.5 seconds into a lap, and 2 at
    // the lap's very end rather than at its start.
    return state.length * (state.loop && exit > 1 ? exit + 1 - std::ceil(exit) : exit);
}

bool IsDue(const Playing& playing, const Transition& transition) {
    if (!transition.exit) return true;
    const State& state = *playing.state;
    const float time = ExitTime(state, *transition.exit);
    if (!state.loop) return playing.time >= time;
    // Exact equality works since `AdvanceLayer` sets the time to the mark itself. An exit of 2.25
    // first passes when `laps` is 2, and again in each later lap.
    return playing.time == time && static_cast<float>(playing.laps + 1) >= *transition.exit;
}

/// The next time at which something may happen.
float NextMark(const Playing& playing) {
    const State& state = *playing.state;
    float mark = state.loop ? state.length : std::numeric_limits<float>::infinity();
    if (playing.nextCue < state.cues.size()) mark = std::min(mark, state.cues[playing.nextCue].time);
    for (const Transition& transition : state.transitions) {
        if (!transition.exit) continue;
        // Strictly later, or an exit whose conditions fail would be the next mark again and time
        // would stand still.
        if (const float time = ExitTime(state, *transition.exit); time > playing.time) mark = std::min(mark, time);
    }
    return mark;
}

/// Lets time pass for the fades and for the states that fade out.
void Fade(std::vector<Playing>& list, float seconds) {
    for (size_t i = list.size(); i-- > 0;) {
        Playing& playing = list[i];
        if (i + 1 < list.size()) {
            playing.time += seconds * playing.state->speed;
            if (playing.state->loop) playing.time = std::fmod(playing.time, playing.state->length);
        }
        if (playing.faded < 1) playing.faded = std::min(1.0f, playing.faded + seconds / playing.fadeSeconds);
        // A state that has fully faded in hides all before it, so they go. The erase moves the
        // elements, hence the return.
        if (playing.faded == 1) {
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

/// Keeps a state that ended in a somersault from turning back while it fades out.
void DropWholeTurns(Vec4& degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(degrees[axis]) > 270) degrees[axis] = std::remainder(degrees[axis], 360.0f);
    }
}

template <class Visit>
void ForEachWeighted(const std::vector<Playing>& list, Visit visit) {
    // Each state takes its share of what the newer ones leave: with the two newest half faded in
    // over a finished one, 0.5, 0.25 and 0.25. If the oldest is itself still fading in, the sum
    // stays below 1 and what lies beneath shows through.
    float left = 1;
    for (const Playing& playing : std::views::reverse(list)) {
        const float weight = left * Eased(Ease::InOutQuad, playing.faded);
        left -= weight;
        visit(playing, weight);
    }
}

}  // namespace

StateMachine::StateMachine(const AnimatorController& controller)
    : controller_(controller), mixes_(controller.channels.size()) {
    Reset();
}

void StateMachine::Reset() {
    ++resets_;
    ++changes_;
    parameters.clear();
    for (const Parameter& parameter : controller_.parameters) parameters.push_back(parameter.initial);
    layers.clear();
    for (const Layer& layer : controller_.layers) {
        layers.push_back({.weight = layer.weight});
        if (layer.initial) layers.back().playing.push_back({&layer.states[*layer.initial]});
    }
}

void StateMachine::Enter(size_t layer, const State& state, float fadeSeconds) {
    ++changes_;
    std::vector<Playing>& playing = layers[layer].playing;
    if (fadeSeconds <= 0) playing.clear();
    playing.push_back({.state = &state, .faded = fadeSeconds > 0 ? 0.0f : 1.0f, .fadeSeconds = fadeSeconds});
}

void StateMachine::Advance(float seconds, const std::function<void(const Cue&)>& fire) {
    const unsigned resets = resets_;
    for (size_t layer = 0; layer < layers.size() && resets == resets_; ++layer) AdvanceLayer(layer, seconds, fire);
}

void StateMachine::AdvanceLayer(size_t layer, float seconds, const std::function<void(const Cue&)>& fire) {
    const unsigned resets = resets_;
    unsigned changesWhenTimePassed = changes_;
    // Looks the list up again in each round, since `fire` may enter states or reset the machine.
    // After 16 changes without time passing, the rest of `seconds` is dropped.
    while (resets == resets_ && changes_ - changesWhenTimePassed < kMostInstantChanges) {
        std::vector<Playing>& list = layers[layer].playing;
        if (!list.empty()) {
            Playing& current = list.back();
            const std::vector<Cue>& cues = current.state->cues;
            if (current.nextCue < cues.size() && cues[current.nextCue].time <= current.time) {
                // Cues go before transitions, so one that lies on an exit time still fires.
                // `nextCue` moves on before the call, after which `current` may be gone.
                fire(cues[current.nextCue++]);
                continue;
            }
        }
        if (TakeTransition(layer)) continue;
        if (list.empty()) return;

        Playing& current = list.back();
        const State& state = *current.state;
        // Transitions were tried first, so an exit at the very end of a lap is seen before the
        // time returns to 0.
        if (state.loop && current.time >= state.length) {
            current.time = 0;
            current.nextCue = 0;
            ++current.laps;
            continue;
        }
        // Comes after cues and transitions, so a call with 0 seconds still deals with what is due.
        if (seconds <= 0) return;
        const float mark = NextMark(current);
        const float untilMark = (mark - current.time) / state.speed;
        const float step = std::min(seconds, untilMark);
        current.time = step < untilMark ? std::min(mark, current.time + step * state.speed) : mark;
        Fade(list, step);
        seconds -= step;
        changesWhenTimePassed = changes_;
    }
}

bool StateMachine::TakeTransition(size_t layer) {
    const Layer& definition = controller_.layers[layer];
    const Playing* current = layers[layer].playing.empty() ? nullptr : &layers[layer].playing.back();
    const auto isTrigger = [&](const Condition& condition) {
        return controller_.parameters[condition.parameter].trigger;
    };
    const auto take = [&](const Transition& transition) {
        // All conditions are tested before a trigger is cleared, so a transition that is not taken
        // uses up none.
        if (!std::ranges::all_of(transition.conditions, [&](const Condition& c) { return Holds(c); })) return false;
        for (const Condition& condition : transition.conditions) {
            if (isTrigger(condition)) parameters[condition.parameter] = 0;
        }
        Enter(layer, definition.states[transition.to], transition.fadeSeconds);
        return true;
    };
    for (const Transition& transition : definition.fromAnyState) {
        // A state does not restart itself while a plain condition holds; a trigger may restart it,
        // as it is cleared when taken.
        const bool isThere = current && current->state == &definition.states[transition.to];
        if ((!isThere || std::ranges::any_of(transition.conditions, isTrigger)) && take(transition)) return true;
    }
    return current && std::ranges::any_of(current->state->transitions, [&](const Transition& transition) {
               return IsDue(*current, transition) && take(transition);
           });
}

bool StateMachine::Holds(const Condition& condition) const {
    const float value = parameters[condition.parameter];
    return value < condition.value ? condition.below : value > condition.value ? condition.above : condition.equal;
}

float StateMachine::SecondsToMark() const {
    float soonest = std::numeric_limits<float>::infinity();
    for (const LayerPlay& layer : layers) {
        if (layer.playing.empty()) continue;
        const Playing& current = layer.playing.back();
        if (layer.playing.size() > 1 || current.faded < 1) return 0;
        const State& state = *current.state;
        float mark = NextMark(current);
        // `NextMark` leaves out the end of a state that does not loop.
        if (current.time < state.length) mark = std::min(mark, state.length);
        if (state.speed > 0) soonest = std::min(soonest, std::max(mark - current.time, 0.0f) / state.speed);
    }
    return soonest;
}

bool StateMachine::Settled() const {
    return std::ranges::all_of(layers, [](const LayerPlay& layer) {
        if (layer.playing.empty()) return true;
        const Playing& current = layer.playing.back();
        return current.faded == 1 && !current.state->loop && current.time >= current.state->length;
    });
}

float StateMachine::EffectiveWeight(size_t layer) const {
    float weight = layers[layer].weight;
    for (size_t lower = 0; lower < layer; ++lower) {
        float muted = 0;
        ForEachWeighted(layers[lower].playing, [&](const Playing& playing, float share) {
            if (std::ranges::count(playing.state->mutedLayers, layer) > 0) muted += share;
        });
        // A muting state with a share of 0.5, on a lower layer of weight 1, leaves this layer half
        // its weight.
        weight *= 1 - muted * layers[lower].weight;
    }
    return weight;
}

void StateMachine::Evaluate(std::span<Output> outputs) {
    for (size_t i = 0; i < outputs.size(); ++i) mixes_[i].rest = outputs[i].value;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        const float layerWeight = EffectiveWeight(layer);
        if (layerWeight <= 0) continue;
        ForEachWeighted(layers[layer].playing, [&](const Playing& playing, float share) {
            const float weight = share * layerWeight;
            for (const Track& track : playing.state->tracks) {
                const bool stepped = controller_.channels[track.channel].Switches();
                Change change = track.Sample(std::min(playing.time, playing.state->length), parameters, stepped);
                if (&playing != &layers[layer].playing.back() && controller_.channels[track.channel].Turns()) {
                    DropWholeTurns(change.offset);
                }
                Mix& mix = mixes_[track.channel];
                const Vec4 cover = track.touched * weight;
                mixed_.push_back(track.channel);
                // Not scaled by weight, so a state claims its numbers as soon as it begins to fade
                // in.
                outputs[track.channel].touched = glm::max(outputs[track.channel].touched, track.touched);
                mix.cover += cover;
                if (!stepped) {
                    mix.sum = {mix.sum.factor + change.factor * cover, mix.sum.offset + change.offset * cover};
                } else if (weight > mix.choiceWeight) {
                    // Choices cannot be blended, so the heaviest state wins; on a tie it is the
                    // newer one, which is visited first.
                    mix.choiceWeight = weight;
                    mix.sum = change;
                }
            }
        });
        const bool additive = controller_.layers[layer].additive;
        for (const int channel : mixed_) {
            Mix& mix = mixes_[channel];
            Vec4& value = outputs[channel].value;
            if (!controller_.channels[channel].Switches()) {
                // Over a value of 10 with a rest of 0, a factor of 1 and an offset of 20 at weight
                // 0.25 give 7.5 + 5 = 12.5. An additive layer applies them to the 10 instead and
                // gets 7.5 + 7.5 = 15.
                value = value * (1.0f - mix.cover) + mix.sum.Of(additive ? value : mix.rest);
            } else if (mix.cover.x >= 0.5f) {
                value = mix.sum.Of(value);
            }
            // A channel is listed once for each track that touched it; the emptied mix makes a
            // repeat change nothing.
            mix = {.rest = mix.rest};
        }
        mixed_.clear();
    }
}

}  // namespace nuvi::anim
