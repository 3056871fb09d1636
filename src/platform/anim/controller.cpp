/*
 * Finds states, layers and parameters by exact name in a linear search, where the first match wins
 * and a miss gives null, nullopt or an empty list instead of an error.
 */
#include "platform/anim/controller.h"

namespace nuvi {

// The pointer leads into `states`, so it holds only until that vector grows.
const anim::State* anim::Layer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? nullptr : &*found;
}

std::optional<size_t> AnimatorController::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &anim::Layer::name);
    if (found == layers.end()) return std::nullopt;
    return found - layers.begin();
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &anim::Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

// `layer` is a name in digits, not an index.
std::vector<std::string> AnimatorController::StateNames(int layer) const {
    std::vector<std::string> names;
    if (const auto index = FindLayer(std::to_string(layer))) {
        for (const anim::State& state : layers[*index].states) names.push_back(state.name);
    }
    return names;
}

}  // namespace nuvi
