/*
 * Keeps the tree of objects: their parents, scenes, order and components, and whether each is
 * active. The active state is stored per object and worked out from the top down, so a change of
 * switch or parent takes effect only through `RefreshActive`, which then refreshes the components
 * concerned. `Destroy` merely marks an object and hands it to the world; the destructor does the
 * taking apart.
 */
#include "platform/scene/object.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace nuvi {
namespace {

Sequence DestroyLater(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

Object::Object(Scene& scene, Object* parent) : scene_(&scene), parent_(parent) {
    if (parent) layer = parent->layer;
    // The object enters its parent's or scene's list by itself, but stays inactive until a
    // refresh.
    Siblings().emplace_back(this);
}

// Each child's destructor takes it out of `children_`, which is what ends the loop.
Object::~Object() {
    while (!children_.empty()) delete children_.back().Pointer();
    // Done explicitly, so that the object still has its place among its siblings while its
    // components go.
    components_.clear();
    std::erase(Siblings(), Ref<Object>{this});
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object(parent ? *parent->scene_ : Use<World>().ActiveScene(), parent.Pointer());
    object->name = std::move(name);
    RefreshActive({object});
    return object;
}

void Object::Destroy() {
    // The mark makes a second call do nothing, so the world is told once.
    if (!std::exchange(doomed_, true)) Use<World>().Doom(*this);
}

void Object::DestroyAfter(float seconds) { Use<Scheduler>().Start(DestroyLater(this, seconds)); }

void Object::DestroyChildren() {
    for (const Ref<Object>& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    SetParent({});
    MoveTo(Use<World>().LastingScene(), nullptr);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActive({this});
}

void Object::RefreshActive(const std::vector<Ref<Object>>& roots) {
    std::vector<Component*> changed;
    // All changes are collected before any component is called, because those calls are game code
    // and may alter the tree.
    for (const Ref<Object>& root : roots) root->CollectChanged(changed);
    // A component of order -1 deep in the tree goes before one of order 0 at its root. Equal
    // orders keep the order of collection: parents before children.
    std::ranges::stable_sort(changed, {}, [](const Component* component) { return component->Type().order; });
    for (Component* component : changed) component->Refresh();
}

void Object::CollectChanged(std::vector<Component*>& changed) {
    // A root has no parent to depend on and follows its scene instead. `leaving_` holds the object
    // inactive whatever its own switch says.
    const bool active = activeSelf_ && !leaving_ && (parent_ ? parent_->active_ : scene_->open);
    // If nothing changed here, the children need no visit on this object's account. The new state
    // is stored before they are visited, since they read it.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        // Sequences end before `OnDisable` is called, which happens later in `Refresh`.
        if (!active) component->StopSequences();
        changed.push_back(component.get());
    }
    for (const Ref<Object>& child : children_) child->CollectChanged(changed);
}

Ref<Object> Object::Find(std::string_view path) const {
    std::vector<Ref<Object>> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Object& object = *queue[i];
        if (object.PathEndsWith(path)) return queue[i];
        // Appending at the end searches level by level, so the match nearest to this object wins.
        // `object` refers to the object itself and not into `queue`, which may move as it grows.
        queue.insert(queue.end(), object.children_.begin(), object.children_.end());
    }
    return {};
}

bool Object::PathEndsWith(std::string_view path) const {
    if (name.empty() || !path.ends_with(name)) return false;
    path.remove_suffix(name.size());
    // Matches from the right: for `b/c`, an object `c` strips its name and asks its parent about
    // `b`. Against `a/bc` it fails, as no slash is left before the `c`. Parents are followed even
    // above the object where `Find` began.
    return path.empty() || (path.back() == '/' && parent_ && parent_->PathEndsWith(path.substr(0, path.size() - 1)));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

std::vector<Ref<Object>>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots; }

void Object::MoveTo(Scene& scene, Object* parent) {
    // Must precede the change of parent, as `Siblings` goes by the current parent and scene.
    std::erase(Siblings(), Ref<Object>{this});
    parent_ = parent;
    // The whole subtree changes scene, and before the next line, which for a root picks the list
    // by `scene_`.
    Visit([&](Object& object) { object.scene_ = &scene; });
    Siblings().emplace_back(this);
    MarkMoved();
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Pointer() == parent_) return;
    // A cycle would make every walk up through the parents endless.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // Read before the move, since all three depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    MoveTo(parent ? *parent->scene_ : *scene_, parent.Pointer());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1};
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the old local scale is kept, as the division has no usable result.
        SetLocalScale(glm::mix(scale / parentScale, scale_, glm::equal(parentScale, Vec3{0})));
    }
    // Last, so that components that wake find the object in its final place.
    RefreshActive({this});
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<Object>::Pointer) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + SiblingIndex());
    // The index counts without the object itself: in `[a, b, c]`, moving `a` to 2 gives `[b, c,
    // a]`. Larger values also put it last, negative ones first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Object::Attach(const std::type_info& type) { return Attach(Run::Current().Setup().types->Of(type)); }

// Makes no calls to the component, so its fields can be filled before `Wake` or `RefreshActive`
// starts its life.
Component& Object::Attach(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.make());
    component.owner_ = this;
    component.type_ = &type;
    return component;
}

void Object::Wake(Component& component) { component.Refresh(); }

bool Object::Send(std::string_view operation, const std::vector<std::string>& arguments) {
    const std::vector<Node> values(arguments.begin(), arguments.end());
    bool received = false;
    // By index, since an operation may attach components. Unlike `Notify`, this also reaches
    // components that are not live.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.Type().FindOperation(operation)) continue;
        // Counts as received even if the operation then throws.
        received = true;
        component.Guard([&] { component.Type().Bind(Node{std::string{operation}}, values, {this})(&component); });
    }
    return received;
}

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace nuvi
