#pragma once

#include "platform/anim/controller.h"
#include "platform/assets/assets.h"

namespace nuvi {

/// Plays a controller's states on its object and the objects below it. docs/animation.md tells how to write them.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    float speed = 1;
    /// Goes on whatever the game's time scale.
    bool realTime = false;

    const Asset<AnimatorController>& Controller() const { return controller_; }
    /// Starts from the new controller's default states; setting the same one again changes nothing.
    void SetController(Asset<AnimatorController> controller);
    /// Starts over from the default states, parameters and weights.
    void Rebind();

    // These do nothing while the object is hidden, and throw at a state that the layer lacks.
    /// Changes to a state at once. If that state is still running it goes on.
    void Play(const std::string& state, int layer = 0) { CrossFadeSeconds(state, 0, layer); }
    /// The same over a share of the current state's length.
    void CrossFade(const std::string& state, float share, int layer = 0);
    void CrossFadeSeconds(const std::string& state, float seconds, int layer = 0);
    /// Plays a state from its start, even if it is running.
    void Restart(const std::string& state, int layer = 0);

    bool HasState(std::string_view state, int layer = 0) const;
    /// Fails at a state that content names and the controller lacks.
    void CheckState(std::span<const Node> arguments) const;
    /// The state that plays or is fading in; empty when there is none.
    std::string CurrentState(int layer = 0) const;
    bool IsIn(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    /// The current state's time in lengths: past 1 for later laps of a loop.
    float Progress(int layer = 0) const;
    /// Whether the current state has come to its end, which a loop never does.
    bool Finished(int layer = 0) const;

    // Parameters and layers that the controller lacks are ignored, and read as 0.
    void SetFloat(const std::string& parameter, float value);
    void SetInt(const std::string& parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& parameter) { SetFloat(parameter, 1); }
    float GetFloat(const std::string& parameter) const;
    int GetInt(const std::string& parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(const std::string& parameter) const { return GetFloat(parameter) != 0; }
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    void OnEnable() override;
    void OnStart() override { Show(); }
    void OnDisable() override;

private:
    friend class Animators;
    struct Playback;

    void PlayOnBase(const std::string& state) { Play(state); }
    void RestartOnBase(const std::string& state) { Restart(state); }
    void Enter(const std::string& state, float fadeSeconds, int layer);
    std::optional<size_t> LayerIndex(int layer) const;
    void Advance();
    void Show();

    Asset<AnimatorController> controller_;
    std::shared_ptr<Playback> playback_;
    bool listed_ = false;
};

}  // namespace nuvi
