/*
 * Turns the descriptions of scenes and templates into objects in two stages. Resolving comes
 * first: templates are read, parameters filled in and changes merged, until nodes without `use`
 * are left. Building then makes the whole tree of objects and components, and only afterwards
 * reads the components' fields, so that a field can refer to an object that is made later. The
 * resolved roots of a scene are kept by its name, so building it again skips the first stage.
 * Nothing wakes during building; `Make` wakes its object itself as its last step.
 */
#include "platform/scene/builder.h"

#include "platform/assets/content.h"
#include "platform/core/expand.h"
#include "platform/scene/read.h"
#include "platform/scene/world.h"

namespace nuvi {
namespace {

// Levels of children and of templates count alike, since each adds one to the depth: 64 still
// passes, 65 fails.
constexpr int kDeepestNesting = 64;

/// The resolved descriptions of each scene, kept for the run.
struct ResolvedScenes : System {
    std::map<std::string, std::vector<Node>> byName;
};

/// The keys of an object itself are all in lower case.
bool IsComponentKey(std::string_view key) {
    // `isupper` is undefined for negative values, so each byte is taken as unsigned.
    return std::ranges::any_of(key, [](unsigned char c) { return std::isupper(c); });
}

const TypeInfo& ComponentType(const std::string& name, const Node& where) {
    const TypeInfo* type = Run::Current().Setup().types->Find(name);
    if (!type) where.Fail("there is no component type '" + name + "'");
    return *type;
}

/// A list of numbers is one value, a vector; any other list makes several components.
bool IsSingleValue(const Node& value) {
    // `[1, 2]` is thus one value and `[{...}, {...}]` two components, while an empty list makes
    // none.
    return value.IsScalar() || (value.IsList() && !value.Items().empty() && value.Items().front().IsNumber());
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
    std::vector<Node::Entry> entries = map.Entries();
    std::erase_if(entries, [&](const Node::Entry& entry) { return std::ranges::count(keys, entry.first) > 0; });
    return map.WithEntries(std::move(entries));
}

// Counts on `Merge` to replace a list as a whole: callers pass the complete new `children`.
Node With(const Node& map, std::string key, Node value) {
    return Merge(map, map.WithEntries({{std::move(key), std::move(value)}}));
}

// Declared ahead because it and `Normalised` call each other: a child may use a template too.
Node ResolveAt(const Node& object, int depth);

/// Resolves the children, and spells out short component values, so that descriptions can be merged.
Node Normalised(const Node& object, int depth) {
    std::vector<Node::Entry> entries = object.Entries();
    for (auto& [key, value] : entries) {
        if (key == "children") {
            std::vector<Node> children;
            for (const Node& child : value.Items()) children.push_back(ResolveAt(child, depth + 1));
            value = value.WithItems(std::move(children));
        } else if (IsComponentKey(key) && IsSingleValue(value)) {
            // The short value goes to the type's first field. If that is `x`, then `T: 5` becomes
            // `T: {x: 5}`, and a change that sets only `y` keeps the 5 when the two are merged.
            value = value.WithEntries({{std::string{ComponentType(key, value).fields.front().name}, value}});
        }
    }
    return object.WithEntries(std::move(entries));
}

/// `changes` over `base`, where children are added and not replaced.
Node Overlay(const Node& base, const Node& changes, int depth) {
    const Node own = Normalised(changes, depth);
    const Node merged = Merge(base, own);
    // With children on one side only, the merge has already kept them.
    if (!base["children"] || !own["children"]) return merged;
    std::vector<Node> children = base["children"].Items();
    // The base's children come first: `[a, b]` overlaid with `[c]` gives `[a, b, c]`. A child of
    // the same name is added as another one, not merged; changing an existing child is what `set`
    // is for.
    children.insert(children.end(), own["children"].Items().begin(), own["children"].Items().end());
    return With(merged, "children", own.WithItems(std::move(children)));
}

/// `object` with `changes` laid over each descendant whose path ends in `path`; `hits` counts them.
Node OverlayBelow(const Node& object, const std::string& prefix, const std::string& path, const Node& changes,
                  int depth, int& hits) {
    if (!object["children"]) return object;
    std::vector<Node> children = object["children"].Items();
    for (Node& child : children) {
        const std::string own = prefix + "/" + ReadAs<std::string>(child["name"]);
        // The slash in front makes whole names match: `/body/eye` is found by `eye` and by
        // `body/eye`, but not by `ye`. The top object's own name is not part of the path.
        if (own.ends_with("/" + path)) {
            ++hits;
            // The search stops at a match, so a descendant of it that fits the path as well is
            // left as it is.
            child = Overlay(child, changes, depth);
        } else {
            child = OverlayBelow(child, own, path, changes, depth, hits);
        }
    }
    return With(object, "children", object.WithItems(std::move(children)));
}

Node ResolveAt(const Node& object, int depth) {
    // A template that uses itself, directly or through others, would recurse forever; the depth is
    // what ends it.
    if (depth > kDeepestNesting) object.Fail("templates use each other without end");
    if (!object["use"]) return Normalised(object, depth);

    const Node file = Content::RawYaml(Builder::TemplateFile(object["use"]));
    Params params;
    // The template's defaults go in first, which also makes `params` the list of names that `with`
    // may set.
    for (const auto& [name, fallback] : file["params"].Entries()) params[name] = fallback;
    for (const auto& [name, value] : object["with"].Entries()) {
        if (!params.contains(name)) value.Fail(fmt::format("{} has no parameter '{}'", object["use"].Text(), name));
        params[name] = value;
    }
    // Parameters are filled in before the template is resolved, so its own `use`, `with` and
    // children may contain them.
    const Node base = ResolveAt(Expand(Without(file, {"params"}), params), depth + 1);
    // What the object says itself wins over the template. The three keys that steer the resolving
    // are taken out, since `AddObject` would refuse them.
    Node resolved = Overlay(base, Without(object, {"use", "with", "set"}), depth);
    // Runs after the overlay, so a path can also reach children that the object added, and each
    // entry sees what the earlier ones changed.
    for (const auto& [path, changes] : object["set"].Entries()) {
        int hits = 0;
        resolved = OverlayBelow(resolved, "", path, changes, depth, hits);
        // Catches a misspelt path, or a child that was renamed in the template, which would
        // otherwise change nothing unnoticed.
        if (hits == 0) changes.Fail(fmt::format("{} has no object '{}'", object["use"].Text(), path));
    }
    return resolved;
}

}  // namespace

std::string Builder::TemplateFile(const Node& name) {
    std::string file = "templates/" + name.Text() + ".yaml";
    if (!Content::Find(file)) name.Fail("there is no template '" + name.Text() + "'");
    return file;
}

Node Builder::Resolve(const Node& object) { return ResolveAt(object, 0); }

void Builder::Prepare(const std::string& scene) {
    auto& byName = Use<ResolvedScenes>().byName;
    if (byName.contains(scene)) return;
    std::vector<Node> roots = Content::Yaml("scenes/" + scene + ".yaml").Items();
    for (Node& root : roots) root = Resolve(root);
    // Stored only when every root is resolved, so a failure leaves no partial entry and the next
    // call tries again.
    byName[scene] = std::move(roots);
}

std::unique_ptr<Scene> Builder::BuildScene(const std::string& name) {
    Prepare(name);
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    Builder builder{*scene};
    for (const Node& root : Use<ResolvedScenes>().byName[name]) builder.AddObject(root, nullptr);
    builder.ReadFields();
    return scene;
}

Ref<Object> Builder::Make(const Node& resolved, Ref<Object> parent, const std::function<void(Object&)>& prepare) {
    // A scene of its own holds the object until its fields are read; if that fails, the half-built
    // object never enters a running scene.
    Scene workshop;
    Builder builder{workshop};
    // Only the root needs this: children copy the layer of their parent when they are constructed.
    if (parent) builder.rootLayer_ = parent->layer;
    Object& object = builder.AddObject(resolved, nullptr);
    builder.ReadFields();

    // Must come before the end of the function, when `workshop` goes and would take the object
    // along.
    object.MoveTo(parent ? parent->OwningScene() : Use<World>().ActiveScene(), parent.Pointer());
    object.leaving_ = true;  // Whatever `prepare` switches, nothing wakes before it is through.
    if (prepare) Guarded([&] { prepare(object); });
    object.leaving_ = false;
    // The first moment at which components of the new tree can get `OnCreate` and `OnEnable`.
    Object::RefreshActive({object});
    return object;
}

void Builder::Check(const Node& resolved) {
    auto workshop = std::make_shared<Scene>();
    Builder builder{*workshop};
    builder.AddObject(resolved, nullptr);
    builder.ReadFields();
    // The checks that reading noted look at what it made: it stands until they are through.
    Content::CheckLater([workshop] {});
}

Object& Builder::AddObject(const Node& node, Object* parent) {
    Object& object = *new Object(scene_, parent);  // Its parent, or the scene, owns it.
    // Set ahead of the loop, so that a `layer` in the description overrides it.
    if (!parent) object.layer = rootLayer_;
    for (const auto& [key, value] : node.Entries()) {
        if (IsComponentKey(key)) {
            AddComponents(object, key, value);
        } else if (key == "name") {
            object.name = value.Text();
        } else if (key == "tag") {
            object.tag = value.Text();
        } else if (key == "layer") {
            object.layer = ReadAs<Layer>(value);
        } else if (key == "active") {
            // Written directly, not through `SetActive`, which would refresh the tree while it is
            // being built.
            object.activeSelf_ = value.Bool();
        } else if (key == "at") {
            Read(value, object.position_, {});
        } else if (key == "turn") {
            // A single number turns about z: `turn: 90` is the same as `turn: [0, 0, 90]`.
            object.SetLocalEuler(value.IsScalar() ? Vec3{0, 0, value.Float()} : ReadAs<Vec3>(value));
        } else if (key == "scale") {
            Read(value, object.scale_, {});
        } else if (key != "children") {
            value.Fail("an object has no '" + key + "'");
        }
    }
    // Children wait until all keys are read, wherever `children` stands among them, because their
    // constructor copies this object's layer.
    for (const Node& child : node["children"].Items()) AddObject(child, &object);
    return object;
}

void Builder::AddComponents(Object& object, const std::string& typeName, const Node& fields) {
    const TypeInfo& type = ComponentType(typeName, fields);
    for (const Node& one : fields.IsList() ? std::span{fields.Items()} : std::span{&fields, 1}) {
        // The pointer stays good while more components are attached, since the object's list holds
        // pointers and not the components themselves.
        unread_.push_back({&object.Attach(type), one});
    }
}

void Builder::ReadFields() const {
    for (const auto& [component, fields] : unread_)
        component->Type().ReadFields(component, fields, {&component->Owner()});
    // A second loop, so that each `OnBuilt` finds the fields of all components read, not just its
    // own.
    for (const Unread& entry : unread_) entry.component->OnBuilt();
}

}  // namespace nuvi
