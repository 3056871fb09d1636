/*
 * Turns a call written in content into a closure once, when it is read, and runs that closure for
 * each event. The first word is cut from the right into operation, type and object path; the other
 * words are arguments. The target is settled while reading if one is found, and otherwise looked
 * for in the scenes at each call.
 */
#include "platform/scene/event.h"

#include "platform/assets/content.h"
#include "platform/scene/read.h"
#include "platform/scene/scenes.h"

namespace nuvi {
namespace {

using Call = std::function<void(const std::string&)>;

/// Cuts the last dotted name off `text`.
std::string TakeLastName(std::string& text) {
    const size_t dot = text.rfind('.');
    std::string name = text.substr(dot + 1);
    // The dots of the paths "." and ".." are also the one that parts them from the type.
    const bool onlyDots = dot != std::string::npos && text.find_first_not_of('.') > dot;
    // `Door.Lock.Open` gives `Open` and leaves `Door.Lock`; the next cut gives `Lock` and leaves
    // `Door`. From `..Lock` the cut leaves `..`, as the last dot is kept there. Text without a dot
    // is taken whole and leaves nothing.
    text.resize(dot == std::string::npos ? 0 : dot + onlyDots);
    return name;
}

Ref<Component> ComponentOf(const Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        if (type.isInstance(*component)) return component.get();
    }
    return {};
}

/// The component of the type on `scope` or the nearest of its parents.
Ref<Component> Nearest(Object* scope, const TypeInfo& type) {
    Ref<Component> found;
    for (Object* around = scope; around && !found; around = around->Parent().Pointer())
        found = ComponentOf(*around, type);
    return found;
}

Call BindToObject(Ref<Object> object, const Node& operation, const std::vector<Node>& arguments, bool takesValue) {
    const std::string& name = operation.Text();
    std::function<void(const std::string&)> call;
    if (name == "SetActive" && arguments.size() == 1) {
        call = [object, active = arguments[0].Bool()](const std::string&) { object->SetActive(active); };
    } else if (name == "SetActive" && arguments.empty() && takesValue) {
        // The value arrives as text, and a bool is formatted as `true` or `false`.
        call = [object](const std::string& value) { object->SetActive(value == "true"); };
    } else if (name == "Toggle" && arguments.empty()) {
        call = [object](const std::string&) { object->SetActive(!object->ActiveSelf()); };
    } else if (name == "Destroy" && arguments.empty()) {
        call = [object](const std::string&) { object->Destroy(); };
    } else {
        operation.Fail("an object has SetActive true|false, Toggle and Destroy");
    }
    return [object, call](const std::string& value) {
        // The object may be destroyed between reading and the call.
        if (object) call(value);
    };
}

}  // namespace

Action::Action(const Node& text, const ReadContext& context, bool takesValue) {
    const std::vector<std::string> words = SplitWords(text.Text());
    std::string path = words.empty() ? "" : words.front();
    // Order matters: the operation is last in the word, so it must come off before the type.
    const Node operation = text.WithText(TakeLastName(path));
    const std::string typeName = TakeLastName(path);
    std::vector<Node> arguments;
    for (size_t i = 1; i < words.size(); ++i) arguments.push_back(text.WithText(words[i]));

    if (typeName == "Object") {
        // Without a path, `.` stands for the object that the action is on.
        call_ = BindToObject(ResolveObject(text.WithText(path.empty() ? "." : path), context), operation, arguments,
                             takesValue);
        return;
    }
    const TypeInfo* type = Run::Current().Setup().types->Find(typeName);
    if (!type) text.Fail(fmt::format("'{}' names no component type: write [Object.]Type.Operation", text.Text()));

    const OperationInfo* info = type->FindOperation(operation.Text());
    BoundCall bound;
    // Left unbound only when the event's value is the one argument missing: with an arity of 2 and
    // one word written, each call adds the second. Everything else is bound now, an unknown
    // operation too; the lines below use `info` untested, so they count on `Bind` not returning
    // for it.
    if (!(takesValue && info && info->arity == arguments.size() + 1)) bound = type->Bind(operation, arguments, context);

    Ref<Component> target = Nearest(context.scope, *type);
    if (!path.empty()) {
        const auto hasType = [type](const Object& object) { return static_cast<bool>(ComponentOf(object, *type)); };
        // A written path overrides the nearest component found above.
        target = ComponentOf(ResolveObject(text.WithText(path), context, hasType, type->name), *type);
    }
    // Decided once. A target that was found and later destroyed is not replaced by another; the
    // call then does nothing.
    const bool searches = !target && !info->isStatic;
    // Arguments that still lack the event's value cannot be checked yet.
    if (info->check && target && arguments.size() == info->arity) {
        Content::CheckLater([target, check = info->check, arguments] {
            if (target) check(*target, arguments);
        });
    }

    // The scope is held as a `Ref`, since the closure may outlive the object; the rest is copied.
    call_ = [=, scope = Ref<Object>{context.scope}](const std::string& value) {
        const Ref<Component> component = searches ? Scenes::FindComponent(type->isInstance) : target;
        if (searches && !component) text.Fail("no " + type->name + " is loaded");
        if (!component && !info->isStatic) return;
        if (bound) return bound(component.Pointer());
        std::vector<Node> all = arguments;
        all.push_back(text.WithText(value));
        // Bound anew each time, because the last argument differs from call to call.
        type->Bind(operation, all, {scope.Pointer()})(component.Pointer());
    };
}

void Action::operator()(const std::string& value) const {
    Guarded([&] { call_(value); });
}

}  // namespace nuvi
