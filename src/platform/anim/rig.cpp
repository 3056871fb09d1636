/*
 * Turns each channel of a controller into functions that read and write one property, looked up by
 * bone path and component type, and drives them with what the state machine evaluates. Bindings,
 * outputs and the controller's channels share one index. A binding borrows its object or component
 * by plain reference, so `owner` has to be tested before the property is used. `Show` notes the
 * rest values that it and `Release` later give back through `Write`.
 */
#include "platform/anim/rig.h"

#include "platform/assets/assets.h"
#include "platform/tween/properties.h"

namespace nuvi::anim {
namespace {

/// A property whose value is the number of a choice. 0 stands for whatever there was before the first choice.
Property Switch(std::vector<std::function<void()>> choices, std::function<std::function<void()>()> remember) {
    // Shared, since a copied std::function would otherwise count its own choices and lose what
    // another copy remembered.
    struct State {
        int shown = 0;
        std::function<void()> restore;
    };
    return {1, [] { return Vec4(0); },
            [choices, remember, state = std::make_shared<State>()](Vec4 value) {
                const int choice = static_cast<int>(value.x);
                const int before = std::exchange(state->shown, choice);
                // For the values 2, 1, 0 in turn: 2 remembers and runs choices[1], 1 runs
                // choices[0] without remembering again, and 0 restores. Remembering has to come
                // before the choice runs, or it would note the choice's own effect.
                if (choice > 0 && before == 0) state->restore = remember();
                if (choice > 0) return choices[choice - 1]();
                if (before > 0) state->restore();
            }};
}

std::function<void()> RememberActive(const std::vector<Ref<Object>>& objects) {
    std::vector<std::pair<Ref<Object>, bool>> states;
    for (const Ref<Object>& object : objects) states.emplace_back(object, object->ActiveSelf());
    return [states] {
        for (const auto& [object, active] : states) {
            if (object) object->SetActive(active);
        }
    };
}

Property ActiveSwitch(const Channel& channel, Object& bone) {
    std::vector<std::function<void()>> choices;
    for (const Written& choice : channel.choices) {
        choices.push_back([&bone, active = choice.AsNode().Bool()] { bone.SetActive(active); });
    }
    return Switch(choices, [&bone] { return RememberActive({bone}); });
}

Property PickSwitch(const Channel& channel, Object& bone) {
    std::vector<std::function<void()>> choices;
    for (const Written& choice : channel.choices) {
        Ref<Object> picked;
        for (const Ref<Object>& child : bone.Children()) {
            if (child->name == choice.text) picked = child;
        }
        // The word `none` leaves `picked` empty, so the choice switches every child off, unless a
        // child bears that name.
        if (!picked && choice.text != "none") {
            choice.source.Fail(fmt::format("'{}' has no child '{}'", bone.Path(), choice.text));
        }
        choices.push_back([&bone, picked] {
            for (int i = 0; i < bone.ChildCount(); ++i) bone.Child(i)->SetActive(bone.Child(i) == picked);
        });
    }
    // Picking sets every child, so the states of all of them are noted.
    return Switch(choices, [&bone] { return RememberActive(bone.Children()); });
}

Property FieldSwitch(const Channel& channel, Component& component, const FieldInfo& field) {
    const ReadContext context{&component.Owner()};
    std::vector<std::function<void()>> choices;
    for (const Written& choice : channel.choices) {
        const Node value = choice.AsNode();
        // A spare component shows a faulty value now, and holds on to an asset until it is wanted.
        const std::shared_ptr<Component> spare = component.Type().make();
        if (field.name != "enabled") field.read(spare.get(), value, context);
        choices.push_back([&component, &field, value, context, spare] { field.read(&component, value, context); });
    }
    return Switch(choices, [&component, &field] { return field.remember(&component); });
}

Property PropertyOf(const Channel& channel, Object& bone, std::string_view type, Ref<Entity>& owner) {
    const std::string& name = channel.target.property;
    if (type.empty()) {
        owner = &bone;
        if (name == "active") return ActiveSwitch(channel, bone);
        if (name == "pick") return PickSwitch(channel, bone);
        if (name == "position") {
            return {3, [&bone] { return Vec4(bone.LocalPosition(), 0); },
                    [&bone](Vec4 v) { bone.SetLocalPosition(v); }};
        }
        if (name == "rotation") {
            return {3, [&bone] { return Vec4(bone.LocalEuler(), 0); }, [&bone](Vec4 v) { bone.SetLocalEuler(v); }};
        }
        if (name == "scale") {
            return {3, [&bone] { return Vec4(bone.LocalScale(), 0); },
                    [&bone](Vec4 v) { bone.SetLocalScale(Vec3(v)); }};
        }
    }
    if (channel.Switches()) {
        for (const auto& component : bone.Components()) {
            const FieldInfo* field = component->Type().FindField(name);
            // A switching field needs `remember` to be undone, so a component whose field lacks it
            // is passed over. Without a type, the first component that fits is taken.
            if (!field || !field->remember || (!type.empty() && component->Type().name != type)) continue;
            owner = component.get();
            return FieldSwitch(channel, *component, *field);
        }
    } else if (const auto found = FindProperty(bone, name, type)) {
        owner = found->component;
        return found->property;
    }
    channel.source.Fail(fmt::format("'{}' has no property '{}'", bone.Path(), name));
}

bool HasComponent(const Object& object, std::string_view type) {
    return std::ranges::any_of(object.Components(), [&](const auto& each) { return each->Type().name == type; });
}

}  // namespace

Rig::Rig(const AnimatorController& controller, Object& root) : outputs_(controller.channels.size()) {
    for (const Channel& channel : controller.channels) bindings_.push_back(Bind(channel, root));
    for (const Effect& effect : controller.effects) {
        const std::string call =
            (effect.kind == Effect::Kind::Sound ? "AudioSource.PlayEffect " : "") + effect.what.text;
        effects_.push_back(Action(effect.what.source.WithText(call), {&root}));
    }
}

Rig::Binding Rig::Bind(const Channel& channel, Object& root) {
    std::string_view path = channel.target.bone;
    std::string_view type;
    // `Head.Sprite` gives the bone `Head` and the type `Sprite`; `.Sprite` leaves the path empty,
    // which means the root.
    if (const size_t dot = path.find('.'); dot != path.npos) {
        type = path.substr(dot + 1);
        path = path.substr(0, dot);
    } else if (HasComponent(root, path) && !root.Find(path)) {
        // A lone word that names a component of the root means that component, unless a bone has
        // the same name. The swap leaves the path empty.
        std::swap(type, path);
    }
    Binding binding;
    if (const Ref<Object> bone = path.empty() ? Ref<Object>(root) : root.Find(path)) {
        // `optional` excuses an absent bone, but not an absent property on a bone that is there.
        binding.property = PropertyOf(channel, *bone, type, binding.owner);
    } else if (!channel.optional) {
        channel.source.Fail(fmt::format("'{}' has no bone '{}'", root.Path(), path));
    }
    return binding;
}

void Rig::Show(StateMachine& machine, bool force) {
    const auto evaluate = [&] {
        for (size_t i = 0; i < bindings_.size(); ++i) outputs_[i] = {bindings_[i].rest};
        machine.Evaluate(outputs_);
    };
    evaluate();
    bool restChanged = false;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        // Numbers touched now but not yet held still have the object's own value, so it is noted
        // as rest before the first write. Held ones contain animation and keep the rest they have:
        // with held (1,0,0,0) and touched (1,1,0,0) only y is taken.
        const auto taken = glm::greaterThan(outputs_[i].touched, binding.held);
        if (!binding.owner || !glm::any(taken)) continue;
        binding.rest = glm::mix(binding.rest, binding.property.get(), taken);
        restChanged = true;
    }
    // The first pass blended the new numbers over an outdated rest.
    if (restChanged) evaluate();
    for (size_t i = 0; i < bindings_.size(); ++i) Write(bindings_[i], outputs_[i], force || restChanged);
}

void Rig::Release() {
    // An output with nothing touched makes `Write` put back just the numbers still held and clear
    // `held`, so a second call writes nothing.
    for (Binding& binding : bindings_) Write(binding, {binding.rest}, false);
}

void Rig::Write(Binding& binding, const StateMachine::Output& output, bool force) {
    // Includes the numbers held until now, so that one no longer touched gets its rest value
    // written before it is let go. Numbers in neither group are read back from the object and keep
    // what code gave them.
    const auto ours = glm::greaterThan(output.touched + binding.held, Vec4(0));
    const bool changed = force || output.value != binding.written || output.touched != binding.held;
    if (!binding.owner || !changed || !glm::any(ours)) return;
    binding.held = output.touched;
    binding.written = output.value;
    binding.property.set(glm::mix(binding.property.get(), output.value, ours));
}

}  // namespace nuvi::anim
