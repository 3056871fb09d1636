#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/layer.h"

namespace nuvi {

class Component;
struct Scene;
struct TypeInfo;

/// A named place in a scene's tree, with a transform and components.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    Layer layer;

    /// A new, active, empty object; without a parent, in the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    /// Takes effect at the end of the frame; until then the object counts among its siblings.
    void Destroy();
    /// Destroys after so much game time, whether the object is active or not.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Destroyed at the end of this frame, by itself or with a parent.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    /// Makes this a root that outlives every scene.
    void KeepAcrossScenes();

    bool ActiveSelf() const { return activeSelf_; }
    /// Active, with all its parents.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // The tree.
    Ref<Object> Parent() const { return parent_; }
    /// Copy the list before changing parents while walking it.
    const std::vector<Ref<Object>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const { return children_.at(index); }
    /// The nearest descendant whose path ends in `path`, such as "Icon" or "Price/Icon"; also an inactive one.
    Ref<Object> Find(std::string_view path) const;
    bool PathEndsWith(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    std::string Path() const;
    Scene& OwningScene() const { return *scene_; }

    enum class Keep { World, Local };
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// An index beyond the end makes it the last, which the UI draws on top.
    void SetSiblingIndex(int index);

    // The transform. Local values are relative to the parent.
    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    /// The angles as last set; after a rotation was set otherwise, each from 0 up to 360.
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    /// The point of the parent that the local position counts from: the anchor, in a UI layout.
    Vec2 Origin() const { return origin_; }
    void SetOrigin(Vec2 origin);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
    /// Zero for an object that is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (worldStale_) ComputeWorld();
        return world_;
    }
    /// Changes whenever `WorldMatrix` does.
    uint32_t WorldVersion() const {
        if (worldStale_) ComputeWorld();
        return worldVersion_;
    }

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// On this object, else on the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// On this object and all below it, in tree order, also the inactive ones.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() {
        std::vector<Ref<T>> all;
        Visit([&](Object& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }
    template <class T>
    Ref<T> GetInTree() {
        const std::vector<Ref<T>> all = GetAllInTree<T>();
        return all.empty() ? Ref<T>{} : all.front();
    }
    /// Adds a component of a registered type. `prepare` sets its fields before `OnCreate` sees them.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& prepare = {}) {
        T& component = static_cast<T&>(Attach(typeid(T)));
        if (prepare) prepare(component);
        Wake(component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> own = Get<T>();
        return own ? own : Add<T>();
    }

    /// Calls the operation of that name on each component that has one. False when none has.
    bool Send(std::string_view operation, const std::vector<std::string>& arguments = {});
    /// Calls `callback(Component&)` for each live component; exceptions become script errors.
    template <class Callback>
    void Notify(Callback&& callback);
    /// Calls `callback(Object&)` for this object and all below it, in tree order.
    template <class Callback>
    void Visit(Callback&& callback) {
        callback(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(callback);
    }

private:
    friend class Builder;
    friend class World;

    Object(Scene& scene, Object* parent);
    Component& Attach(const std::type_info& type);
    Component& Attach(const TypeInfo& type);
    static void Wake(Component& component);

    std::vector<Ref<Object>>& Siblings() const;
    void MoveTo(Scene& scene, Object* parent);
    /// Brings `active_` of these trees in line with their switches, then tells their components.
    static void RefreshActive(const std::vector<Ref<Object>>& roots);
    void CollectChanged(std::vector<Component*>& changed);
    void MarkMoved();
    void ComputeWorld() const;

    Scene* scene_;
    Object* parent_;
    std::vector<Ref<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    Vec2 origin_{0};
    mutable Vec3 euler_{0};
    mutable Mat4 world_{1};
    mutable uint32_t worldVersion_ = 0;
    mutable bool worldStale_ = true;
    mutable bool eulerStale_ = false;

    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    /// Being taken out of the scene: it cannot become active again.
    bool leaving_ = false;
};

/// Shows or hides every object of a list.
void SetActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace nuvi
