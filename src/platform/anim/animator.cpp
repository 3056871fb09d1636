/*
 * Plays controllers on objects. Each Animator holds a Playback, made of a state machine and the
 * rig that shows it, and one Animators system drives them all: in its own phase it advances every
 * live animator and then shows it, and in the effects phase it shows them again. Calls from
 * outside only change the machine; the picture follows at the next Show, which does work only if
 * the playback is stale or the machine has changed state. Enabling an animator puts it on the
 * system's list.
 */
#include "platform/anim/animator.h"

#include "platform/anim/rig.h"

namespace nuvi {

/// Shared, so that an event may swap the controller while this one is being advanced.
struct Animator::Playback {
    Playback(Asset<AnimatorController> played, Object& root)
        : controller(std::move(played)), machine(*controller), rig(*controller, root) {}

    const anim::StateMachine::Playing* Current(std::optional<size_t> layer) const {
        // The last entry is the newest, the state that plays or is fading in; a missing layer and
        // an empty one both give null.
        return layer && !machine.layers[*layer].playing.empty() ? &machine.layers[*layer].playing.back() : nullptr;
    }

    // Must stay declared ahead of the machine and the rig, which are built from it.
    Asset<AnimatorController> controller;
    anim::StateMachine machine;
    anim::Rig rig;
    // The machine's count of changes at the last Show; a different count means that a state was
    // entered since.
    unsigned shownChanges = 0;
    bool stale = true;
};

class Animators : public System {
public:
    void Add(Animator& animator) {
        // The flag keeps an animator that is enabled twice in a frame from being listed, and so
        // advanced, twice.
        if (!std::exchange(animator.listed_, true)) animators_.emplace_back(animator);
    }

    void OnPhase(Phase phase) override {
        if (phase == Phase::Animators) {
            // Clearing the flag of an animator that is no longer live lets its next OnEnable list
            // it again.
            std::erase_if(animators_, [](Ref<Animator> each) { return !each || !(each->listed_ = each->IsLive()); });
            ForEachLive(&Animator::Advance);
        }
        // Also after the late step, so that what was shown there is never drawn at rest for a frame.
        if (phase == Phase::Animators || phase == Phase::Effects) ForEachLive(&Animator::Show);
    }

    /// The next cue, exit or end of a state. What moves in between shows in the frames that are drawn.
    double SecondsToDue() const override {
        double soonest = kNever;
        for (const Ref<Animator>& each : animators_) {
            const Animator* animator = each.Pointer();
            if (!animator || !animator->IsLive() || !animator->playback_) continue;
            const double rate = std::max(animator->speed, 0.0f) * (animator->realTime ? 1 : Time::Scale());
            // A mark 3 seconds off at speed 2 and time scale 0.5 is due in 3 / 1 = 3 seconds, or
            // in 1.5 with realTime. At rate 0 it never comes, and dividing would fail.
            if (rate > 0) soonest = std::min(soonest, animator->playback_->machine.SecondsToMark() / rate);
        }
        return soonest;
    }

private:
    void ForEachLive(void (Animator::*step)()) {
        // By index: an event may enable more.
        for (size_t i = 0; i < animators_.size(); ++i) {
            Animator* animator = animators_[i].Pointer();
            if (animator && animator->IsLive()) animator->Guard([&] { (animator->*step)(); });
        }
    }

    std::vector<Ref<Animator>> animators_;
};

void Animator::Describe(Schema<Animator>& schema) {
    schema.Property<&Animator::Controller, &Animator::SetController>("controller");
    NUVI_FIELDS(schema, speed, realTime);
    schema.Operation<&Animator::PlayOnBase, &Animator::CheckState>("Play");
    schema.Operation<&Animator::RestartOnBase, &Animator::CheckState>("Restart");
    NUVI_OPERATIONS(schema, Rebind, SetFloat, SetInt, SetBool, SetTrigger, SetLayerWeight);
}

void Animator::SetController(Asset<AnimatorController> controller) {
    if (controller == controller_) return;
    // Built before anything is replaced, so if this throws the old controller goes on.
    auto playback = controller ? std::make_shared<Playback>(controller, Owner()) : nullptr;
    controller_ = std::move(controller);
    if (const auto old = std::exchange(playback_, playback)) {
        // The old playback is put back to its start and released only after the new one is in
        // place.
        old->machine.Reset();
        old->rig.Release();
    }
}

void Animator::Rebind() {
    if (playback_) playback_->machine.Reset();
    Show();
}

void Animator::CrossFade(const std::string& state, float share, int layer) {
    const auto* current = playback_ ? playback_->Current(LayerIndex(layer)) : nullptr;
    // A state that is only a pose counts as a second long.
    const float length = current && current->state->length > 0 ? current->state->length : 1;
    // A share of 0.25 fades for 0.5 seconds out of a state 2 seconds long, and for 0.25 out of a
    // pose.
    CrossFadeSeconds(state, share * length, layer);
}

void Animator::CrossFadeSeconds(const std::string& state, float seconds, int layer) {
    // A state that has run to its end starts again when asked for, while one still running is left
    // alone.
    if (!IsIn(state, layer) || Finished(layer)) Enter(state, seconds, layer);
}

void Animator::Restart(const std::string& state, int layer) { Enter(state, 0, layer); }

void Animator::Enter(const std::string& state, float fadeSeconds, int layer) {
    // Checked before the object's activity, so a wrong name throws even while the object is
    // hidden. It also proves that the layer index below exists.
    if (!HasState(state, layer)) {
        throw std::runtime_error(fmt::format("'{}' has no state '{}' on layer {}", Owner().Path(), state, layer));
    }
    const size_t index = *LayerIndex(layer);
    if (Owner().IsActive()) playback_->machine.Enter(index, *controller_->layers[index].Find(state), fadeSeconds);
}

std::optional<size_t> Animator::LayerIndex(int layer) const {
    // Layers are looked up by their number written as text, so layer 1 is found as "1".
    return controller_ ? controller_->FindLayer(std::to_string(layer)) : std::nullopt;
}

bool Animator::HasState(std::string_view state, int layer) const {
    const auto index = LayerIndex(layer);
    return index && controller_->layers[*index].Find(state);
}

void Animator::CheckState(std::span<const Node> arguments) const {
    const Node& state = arguments.front();
    if (!controller_) state.Fail(fmt::format("'{}' has no controller to play '{}'", Owner().Path(), state.Text()));
    if (!HasState(state.Text())) {
        state.Fail(fmt::format("'{}' has no state '{}'; it has {}", Owner().Path(), state.Text(),
                               fmt::join(controller_->StateNames(), ", ")));
    }
}

std::string Animator::CurrentState(int layer) const {
    const auto* current = playback_ ? playback_->Current(LayerIndex(layer)) : nullptr;
    return current ? current->state->name : "";
}

float Animator::Progress(int layer) const {
    const auto* current = playback_ ? playback_->Current(LayerIndex(layer)) : nullptr;
    // No state, a mere pose and a state at its end all read as 1. Otherwise 2 laps and 0.5 seconds
    // into a length of 2 give 2.25.
    if (!current || current->time >= current->state->length) return 1;
    return static_cast<float>(current->laps) + current->time / current->state->length;
}

bool Animator::Finished(int layer) const {
    const auto* current = playback_ ? playback_->Current(LayerIndex(layer)) : nullptr;
    // No state counts as finished, which lets CrossFadeSeconds enter one.
    return !current || (!current->state->loop && current->time >= current->state->length);
}

void Animator::SetFloat(const std::string& parameter, float value) {
    if (const auto index = controller_ ? controller_->FindParameter(parameter) : std::nullopt) {
        // The playback needs no check: SetController sets it and the controller together, so a
        // parameter that was found implies both.
        playback_->machine.parameters[*index] = value;
        playback_->stale = true;
    }
}

float Animator::GetFloat(const std::string& parameter) const {
    const auto index = controller_ ? controller_->FindParameter(parameter) : std::nullopt;
    return index ? playback_->machine.parameters[*index] : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (const auto index = LayerIndex(layer)) {
        playback_->machine.layers[*index].weight = Clamp01(weight);
        playback_->stale = true;
    }
}

float Animator::LayerWeight(int layer) const {
    const auto index = LayerIndex(layer);
    return index ? playback_->machine.layers[*index].weight : 0;
}

void Animator::OnEnable() { Use<Animators>().Add(*this); }

// Resetting here rather than in OnEnable keeps a state that another component asks for from its own OnEnable.
void Animator::OnDisable() {
    if (playback_) playback_->machine.Reset();
}

void Animator::Advance() {
    const std::shared_ptr<Playback> playback = playback_;
    if (!playback) return;
    // Asked before the step, so that the step in which the machine comes to rest is still shown.
    if (!playback->machine.Settled()) playback->stale = true;
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    playback->machine.Advance(seconds, [&](const anim::Cue& cue) { playback->rig.Fire(cue); });
}

void Animator::Show() {
    const std::shared_ptr<Playback> playback = playback_;
    if (!playback) return;
    // The exchange stores the present count and returns the one from the last Show, so this is
    // true once for each batch of changes.
    const bool entered =
        std::exchange(playback->shownChanges, playback->machine.Changes()) != playback->machine.Changes();
    // The exchange must stand first: after a true `entered` it would be skipped, and the flag
    // would stay set for a needless second Show.
    if (std::exchange(playback->stale, false) || entered) playback->rig.Show(playback->machine, entered);
}

}  // namespace nuvi
