#pragma once

#include <span>

#include "platform/anim/state_machine.h"
#include "platform/scene/event.h"

namespace nuvi::anim {

/// A controller's channels and events, looked up once on the objects that they drive.
class Rig {
public:
    /// Fails, with the place in the controller, at a bone, property or operation that is not there.
    Rig(const AnimatorController& controller, Object& root);

    /// Writes what the machine shows, and returns to rest what it no longer touches. A value that has not changed is
    /// left alone, unless `force` is set, so a state that has come to its end does not fight with code.
    void Show(StateMachine& machine, bool force);
    /// Returns everything to rest.
    void Release();
    void Fire(const Cue& cue) const { effects_[cue.effect](); }

private:
    struct Binding {
        Ref<Entity> owner;  ///< Empty for a bone that is optional and absent, or gone.
        Property property;
        Vec4 rest{0};
        Vec4 held{0};  ///< 1 for each number whose rest value is noted.
        Vec4 written{0};
    };

    static Binding Bind(const Channel& channel, Object& root);
    void Write(Binding& binding, const StateMachine::Output& output, bool force);

    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> effects_;
    std::vector<StateMachine::Output> outputs_;
};

}  // namespace nuvi::anim
