#pragma once

#include <fmt/format.h>

#include "platform/scene/run.h"
#include "platform/scene/type_info.h"

namespace nuvi {

/// A call written in content: `[Object.]Type.Operation ARGUMENT...`. Without an object it goes to the component of
/// that type on the object itself or a parent, or else to the first one in any scene at the time of the call.
/// The type `Object` has `SetActive`, `Toggle` and `Destroy`.
class Action {
public:
    /// With `takesValue`, a last argument that is left out is filled by the value given to each call.
    Action(const Node& text, const ReadContext& context, bool takesValue = false);
    /// Exceptions become script errors. A call to a component that was destroyed does nothing.
    void operator()(const std::string& value = {}) const;

private:
    std::function<void(const std::string&)> call_;
};

/// A list of calls: those bound in content, then those that code added. `Value` is nothing, or one plain type.
template <class... Value>
class Event {
public:
    void ReadFrom(const Node& node, const ReadContext& context) {
        actions_.clear();
        if (node.IsScalar()) {
            actions_.emplace_back(node, context, sizeof...(Value) > 0);
        } else {
            for (const Node& item : node.Items()) actions_.emplace_back(item, context, sizeof...(Value) > 0);
        }
    }

    /// Calls `listener` for as long as `owner` lives.
    void Add(Ref<Component> owner, std::function<void(Value...)> listener) {
        listeners_.push_back({owner, std::move(listener)});
    }
    void Remove(Ref<Component> owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
    }
    bool Empty() const { return actions_.empty() && listeners_.empty(); }

    void operator()(const Value&... value) const {
        if constexpr ((fmt::is_formattable<Value>::value && ...)) {
            for (const Action& action : actions_) action(fmt::to_string(value)...);
        }
        // A copy, since a listener may add or remove others.
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.owner->Guard([&] { listener.call(value...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Value...)> call;
    };

    std::vector<Action> actions_;
    std::vector<Listener> listeners_;
};

}  // namespace nuvi
