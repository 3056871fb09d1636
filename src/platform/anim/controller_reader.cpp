/*
 * Builds a controller from a node of content and the files it includes. The reader's constructor
 * does all the work in two passes: it gathers definitions by name, the nearest file winning, and
 * then turns them into parameters, layers, states and transitions. All layers are made before a
 * state is read, and all states of a layer before its transitions, because names become indices
 * into those vectors. Tracks and cues are left to one ClipReader that serves all layers. Faults
 * thrown as PhraseError gain their place in content through ReadAt.
 */
#include <fmt/format.h>

#include <deque>
#include <limits>

#include "platform/anim/clip_reader.h"
#include "platform/assets/content.h"

namespace nuvi {
namespace anim {
namespace {

constexpr float kDefaultFadeSeconds = 0.15f;
// A root with none of these keys is read as a single state. `fade` is not listed: a state can have
// it too, so it cannot tell the two forms apart.
const std::set<std::string> kControllerKeys = {"include",  "parameters", "poses",  "verbs",
                                               "optional", "layers",     "states", "default"};
const std::set<std::string> kStateKeys = {"next", "to", "from", "fade", "speed", "like", "without"};

Node FileOf(const std::string& name) { return Content::Yaml("anim/" + name + ".yaml"); }

/// Named things gathered from a file and its includes. A file overrides what it includes; two files that are included
/// side by side may not define the same name. What a file overrides stays at hand, for a state that is like the one
/// it overrides.
struct Definitions {
    // Counts on names arriving nearest file first. The first definition goes to `nodes` and the
    // next deeper one to `overridden`, where `emplace` ignores those that follow.
    void Add(const std::string& name, const Node& node, int depth) {
        const auto [known, isNew] = depths.emplace(name, depth);
        if (!isNew && known->second == depth) node.Fail(fmt::format("'{}' is defined twice", name));
        if (!isNew) {
            overridden.emplace(name, node);
            return;
        }
        nodes.emplace(name, node);
        order.push_back(name);
    }
    void AddAll(const Node& map, int depth) {
        if (!map.IsMap()) map.Fail("expected a map");
        for (const auto& [name, node] : map.Entries()) Add(name, node, depth);
    }

    Fields nodes;
    /// The nearest definition under the one in `nodes`, by name.
    Fields overridden;
    // Keeps the order of arrival, which the sorted `nodes` loses. It becomes the index of each
    // state in its layer, and the first is where the layer starts by default.
    std::vector<std::string> order;
    std::map<std::string, int> depths;
};

struct LayerSource {
    std::string name;
    Fields settings;
    Definitions states;
};

class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, const Node& root) : controller_(controller) {
        Gather(root);
        // `parameters_` is a sorted map, so the indices follow the names. `true` becomes 1,
        // `false` and `trigger` become 0, and other text has to be a number.
        for (const auto& [name, node] : parameters_) {
            const std::string& text = node.Text();
            const bool isBool = text == "true" || text == "false";
            const float initial = text == "trigger" ? 0 : isBool ? static_cast<float>(text == "true") : node.Float();
            controller_.parameters.push_back({name, initial, text == "trigger"});
        }
        // Numbered layers come first by value, the rest after them as gathered: `0`, `face`, `2`
        // becomes `0`, `2`, `face`. The order must be final before `without` turns names into
        // indices.
        std::ranges::stable_sort(layers_, {}, [](const LayerSource& layer) {
            return ToNumber(layer.name).value_or(std::numeric_limits<float>::max());
        });
        // With all layers in place, `without` can name a later one and the references passed to
        // ReadLayer stay valid. The controller must have no layers yet, or `layers[i]` would not
        // match `layers_[i]`.
        for (const LayerSource& source : layers_) controller_.layers.push_back({source.name});
        ClipReader clips(controller_, poses_.nodes, verbs_.nodes);
        for (size_t i = 0; i < layers_.size(); ++i) ReadLayer(layers_[i], controller_.layers[i], clips);
        // Has to follow the reading of the layers, which adds the channels. Just the first part of
        // a path counts: `Tail/Tip` is optional if `Tail` is listed.
        for (Channel& channel : controller_.channels) {
            const std::string& bone = channel.target.bone;
            channel.optional = optional_.contains(bone.substr(0, bone.find_first_of("./")));
        }
    }

private:
    void Gather(const Node& root) {
        LayerNamed("0");
        if (std::ranges::none_of(FieldsOf(root),
                                 [](const auto& field) { return kControllerKeys.contains(field.first); })) {
            return LayerNamed("0").states.Add("Main", root, 0);
        }
        // Breadth first, so that the nearest definition of a name comes first.
        files_.emplace_back(root, 0);
        // GatherFile appends to `files_` while it holds a reference to one of its elements, which
        // a deque keeps valid and a vector would not. The size is read again at each step, so new
        // includes get their turn.
        for (size_t i = 0; i < files_.size(); ++i) GatherFile(files_[i].first, files_[i].second);
    }

    void GatherFile(const Node& file, int depth) {
        for (const auto& [key, node] : FieldsOf(file)) {
            if (key == "include") {
                for (const Node& name : OneOrMany(node)) Include(name, depth + 1);
            } else if (key == "parameters") {
                // Keeps the entries that are already there, so the nearest file wins here as well.
                parameters_.merge(FieldsOf(node));
            } else if (key == "poses") {
                poses_.AddAll(node, depth);
            } else if (key == "verbs") {
                verbs_.AddAll(node, depth);
            } else if (key == "optional") {
                for (const Node& bone : OneOrMany(node)) optional_.insert(bone.Text());
            } else if (key == "fade") {
                if (!fadeSeconds_) fadeSeconds_ = node.Float();
            } else if (key == "layers") {
                if (!node.IsMap()) node.Fail("expected a map of layers");
                for (const auto& [name, layer] : node.Entries()) {
                    for (const auto& [setting, value] : FieldsOf(layer)) GatherLayer(name, setting, value, depth);
                }
            } else {
                GatherLayer("0", key, node, depth);
            }
        }
    }

    void GatherLayer(const std::string& name, const std::string& key, const Node& node, int depth) {
        if (key == "states") return LayerNamed(name).states.AddAll(node, depth);
        if (key != "default" && key != "weight" && key != "additive") node.Fail(fmt::format("unknown key '{}'", key));
        LayerNamed(name).settings.emplace(key, node);
    }

    void Include(const Node& pattern, int depth) {
        const std::string& text = pattern.Text();
        std::vector<std::string> names{text};
        if (text.ends_with("/*")) {
            names.clear();
            for (const std::string& file : Content::List("anim/" + text.substr(0, text.size() - 2), ".yaml")) {
                names.push_back(std::filesystem::path(file).lexically_relative("anim").replace_extension());
            }
        } else if (!Content::Find("anim/" + text + ".yaml")) {
            names.clear();
        }
        if (names.empty()) pattern.Fail(fmt::format("there is no anim/{}.yaml", text));
        for (const std::string& name : names) {
            // A file counts once, at the depth where it was first met, which also ends a ring of
            // includes.
            if (included_.insert(name).second) files_.emplace_back(FileOf(name), depth);
        }
    }

    // The reference lasts until another layer is added, so callers use it at once.
    LayerSource& LayerNamed(const std::string& name) {
        const auto known = std::ranges::find(layers_, name, &LayerSource::name);
        return known != layers_.end() ? *known : layers_.emplace_back(LayerSource{name});
    }

    void ReadLayer(const LayerSource& source, Layer& layer, ClipReader& clips) {
        // Runs parallel to `layer.states`, so one index serves both. Inherited keys are merged in,
        // so a `fade` or `next` that came through `like` counts below.
        std::vector<Fields> fields;
        for (const std::string& name : source.states.order) {
            layer.states.push_back({name});
            fields.push_back(StateFields(source, name, source.states.nodes.at(name), 0));
            clips.Read(fields.back(), layer.states.back());
            ReadSettings(fields.back(), layer.states.back());
        }
        // `next` comes last, so that a transition with a condition wins over it at the end of a state.
        for (const std::string key : {"to", "from", "next"}) {
            for (size_t state = 0; state < fields.size(); ++state) {
                if (!fields[state].contains(key)) continue;
                for (const Node& node : OneOrMany(fields[state].at(key))) {
                    ReadAt(node, [&] { ReadTransition(key, node.Text(), layer, static_cast<int>(state), fields); });
                }
            }
        }
        if (!layer.states.empty()) layer.initial = 0;
        for (const auto& [key, node] : source.settings) {
            if (key == "weight") layer.weight = node.Float();
            if (key == "additive") layer.additive = node.Bool();
            if (key != "default") continue;
            layer.initial.reset();
            if (node.Text() != "none") layer.initial = ReadAt(node, [&] { return StateIndex(layer, node.Text()); });
        }
    }

    /// `like` its own name takes from the state of that name in the files it includes.
    static Fields StateFields(const LayerSource& layer, const std::string& name, const Node& node, size_t likeDepth) {
        if (!node.IsMap()) return {{"pose", node}};
        Fields fields = FieldsOf(node);
        for (const auto& [key, value] : fields) {
            if (!ClipReader::Reads(key) && !kStateKeys.contains(key)) value.Fail(fmt::format("unknown key '{}'", key));
        }
        if (const auto like = fields.find("like"); like != fields.end()) {
            const std::string& modelName = like->second.Text();
            const Fields& models = modelName == name ? layer.states.overridden : layer.states.nodes;
            const auto model = models.find(modelName);
            if (model == models.end()) like->second.Fail(fmt::format("unknown state '{}'", modelName));
            // In a layer of two states that are like each other, the depth goes 0, 1, 2 and fails
            // at 3 instead of recursing without end.
            if (likeDepth > layer.states.order.size()) like->second.Fail("states are like each other in a ring");
            Fields inherited = StateFields(layer, modelName, model->second, likeDepth + 1);
            // `from` names the states that lead into the model; if kept, they would lead into this
            // state too. `merge` then adds just the keys that the state lacks.
            inherited.erase("from");
            fields.merge(inherited);
        }
        return fields;
    }

    void ReadSettings(const Fields& fields, State& state) const {
        if (fields.contains("speed")) state.speed = fields.at("speed").Float();
        if (state.speed <= 0) fields.at("speed").Fail("the speed must be above 0");
        if (!fields.contains("without")) return;
        for (const Node& name : OneOrMany(fields.at("without"))) {
            const auto layer = controller_.FindLayer(name.Text());
            if (!layer) name.Fail(fmt::format("unknown layer '{}'", name.Text()));
            state.mutedLayers.push_back(*layer);
        }
    }

    static int StateIndex(const Layer& layer, const std::string& name) {
        const State* state = layer.Find(name);
        // There is no node to blame here, so callers wrap this in ReadAt.
        if (!state) throw PhraseError(fmt::format("unknown state '{}' on layer {}", name, layer.name));
        return static_cast<int>(state - layer.states.data());
    }

    /// Reads `STATE... [if CONDITION [and CONDITION]...] [at EXIT] [fade SECONDS]`.
    void ReadTransition(const std::string& key, const std::string& text, Layer& layer, int own,
                        const std::vector<Fields>& fields) const {
        // The first group has no keyword and holds the states. `Walk if Speed > 2 and not Hurt
        // fade 0.3` gives `Walk`, then `if` with three words, `and` with two and `fade` with one.
        std::vector<std::pair<std::string, std::vector<std::string>>> groups(1);
        for (const std::string& word : SplitWords(text)) {
            if (word == "if" || word == "and" || word == "at" || word == "fade") {
                groups.push_back({word, {}});
            } else {
                groups.back().second.push_back(word);
            }
        }
        const std::vector<std::string>& others = groups.front().second;
        if (others.empty() || (key != "from" && others.size() > 1))
            throw PhraseError("expected a state, then if, at or fade");

        Transition transition{.to = key == "from" ? own : StateIndex(layer, others.front())};
        // The state that is entered decides the fade, also for `from`. Its own `fade` goes before
        // the controller's, then comes 0.15; a `fade` in the phrase, read below, replaces them
        // all.
        const Fields& target = fields[transition.to];
        transition.fadeSeconds =
            target.contains("fade") ? target.at("fade").Float() : fadeSeconds_.value_or(kDefaultFadeSeconds);
        for (const auto& [word, rest] : std::span(groups).subspan(1)) {
            if (word == "if" || word == "and") {
                transition.conditions.push_back(ReadCondition(rest));
            } else if (rest.size() != 1) {
                throw PhraseError(fmt::format("'{}' takes one number", word));
            } else if (word == "at") {
                transition.exit = Number(rest.front());
            } else {
                transition.fadeSeconds = Number(rest.front());
            }
        }
        // `next`, and a transition without a condition, wait for the end of the state, which is
        // exit 1. `to: Run if Fast` leaves `exit` empty.
        if (!transition.exit && (key == "next" || transition.conditions.empty())) transition.exit = 1;

        if (key != "from") return layer.states[own].transitions.push_back(transition);
        for (const std::string& name : others) {
            // Without an `if`, the default above has set `exit` to 1, so this one test catches
            // both a missing condition and an `at`.
            if (name == "any" && transition.exit) throw PhraseError("'from: any' needs an 'if' and takes no 'at'");
            (name == "any" ? layer.fromAnyState : layer.states[StateIndex(layer, name)].transitions)
                .push_back(transition);
        }
    }

    Condition ReadCondition(std::vector<std::string> words) const {
        // Both short forms become comparisons with 0, so `Name` also holds for a negative value.
        if (words.size() == 1) words = {words[0], "!=", "0"};
        if (words.size() == 2 && words[0] == "not") words = {words[1], "=", "0"};
        static const std::set<std::string> kComparisons = {"=", "!=", "<", "<=", ">", ">="};
        if (words.size() != 3 || !kComparisons.contains(words[1])) {
            throw PhraseError("a condition is `Name`, `not Name` or `Name = 2`, with one of = != < <= > >=");
        }
        const auto parameter = controller_.FindParameter(words[0]);
        if (!parameter) throw PhraseError(fmt::format("unknown parameter '{}'", words[0]));
        // The first character gives the sides, the last one the equality: `>=` yields below false,
        // equal true, above true. `!=` also ends in `=`, so its sign has to rule equality out.
        const char sign = words[1].front();
        return {*parameter, Number(words[2]), sign == '<' || sign == '!', sign != '!' && words[1].back() == '=',
                sign == '>' || sign == '!'};
    }

    AnimatorController& controller_;
    std::deque<std::pair<Node, int>> files_;
    std::set<std::string> included_;
    Fields parameters_;
    Definitions poses_;
    Definitions verbs_;
    std::set<std::string> optional_;
    std::optional<float> fadeSeconds_;
    std::vector<LayerSource> layers_;
};

}  // namespace
}  // namespace anim

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& name) {
    auto controller = std::make_shared<AnimatorController>();
    anim::ControllerReader reader(*controller, anim::FileOf(name));
    return controller;
}

void AnimatorController::ReadFrom(const Node& node, const ReadContext&) { anim::ControllerReader reader(*this, node); }

}  // namespace nuvi
