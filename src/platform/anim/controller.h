#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/phrase.h"
#include "platform/core/node.h"

namespace nuvi {

struct ReadContext;

namespace anim {

/// A value as content wrote it, with its place for error messages.
struct Written {
    Node AsNode() const { return source.WithText(text); }

    std::string text;
    Node source;
};

/// A property that some state moves.
struct Channel {
    bool Switches() const { return !choices.empty(); }
    bool Turns() const { return target.property == "rotation"; }

    Target target;
    Node source;
    std::vector<Written> choices;
    bool optional = false;  ///< An object that lacks the bone plays without it.
};

/// What an event does.
struct Effect {
    enum class Kind { Call, Sound };
    Kind kind = Kind::Call;
    Written what;
};

struct Cue {
    float time = 0;
    int effect = 0;
};

struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
};

/// Holds when the parameter is below, equal to or above `value`, as far as each is allowed.
struct Condition {
    int parameter = 0;
    float value = 0;
    bool below = true;
    bool equal = false;
    bool above = true;
};

struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exit;  ///< In lengths of the state that is left.
    float fadeSeconds = 0;
};

struct State {
    std::string name;
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< In order of time.
    std::vector<Transition> transitions;
    std::vector<size_t> mutedLayers;
};

struct Layer {
    const State* Find(std::string_view state) const;

    std::string name;  ///< A number for the layers that code addresses.
    float weight = 1;
    bool additive = false;
    std::optional<int> initial;
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
};

}  // namespace anim

/// A set of animation states with their layers and transitions, as docs/animation.md describes it. It is shared by
/// all the objects that play it.
class AnimatorController {
public:
    /// Reads anim/NAME.yaml.
    static std::shared_ptr<AnimatorController> Load(const std::string& name);
    /// The house's controllers took a third of the time to build it again after a mini-game.
    static constexpr bool kKeptForTheRun = true;
    void ReadFrom(const Node& node, const ReadContext& context);

    std::optional<size_t> FindLayer(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
    std::vector<std::string> StateNames(int layer = 0) const;

    std::vector<anim::Layer> layers;
    std::vector<anim::Parameter> parameters;
    std::vector<anim::Channel> channels;
    std::vector<anim::Effect> effects;
};

}  // namespace nuvi
