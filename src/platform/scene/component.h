#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

namespace nuvi {

template <class T>
class Schema;
struct TypeInfo;

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Object> other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// A number, or up to four, that an animation or a tween can drive. Good while its component lives.
struct Property {
    int size = 1;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

/// A behaviour or a look of an object. docs/scenes.md tells when each of the `On...` calls comes.
///
/// A type lists its fields and operations in `static void Describe(Schema<T>&)`. With
/// `static constexpr int kOrder` it is created, started and updated before (below 0) or after the others.
class Component : public Entity {
public:
    /// All fields of the scene or template are read, and nothing is active yet. Only for checking content:
    /// an exception fails the load.
    virtual void OnBuilt() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown() {}
    /// In every frame that the finger is held, the first too.
    virtual void OnPointerDrag() {}
    /// Wherever the finger is lifted.
    virtual void OnPointerUp() {}
    /// Before `OnPointerUp`, when the finger is lifted over the object that it pressed.
    virtual void OnPointerClick() {}

    virtual void OnTriggerEnter(Ref<Object> /*other*/) {}
    virtual void OnTriggerStay(Ref<Object> /*other*/) {}
    virtual void OnTriggerExit(Ref<Object> /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// A numeric field of the schema, by name. Override it to offer more.
    virtual std::optional<Property> FindProperty(std::string_view name);

    Object& Owner() const { return *owner_; }
    const TypeInfo& Type() const { return *type_; }
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return owner_->Get<T>();
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: true between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    /// Removes this component alone, at the end of the frame.
    void Remove();

    /// Runs a sequence up to its first wait. It ends when the object is deactivated, and on an inactive
    /// object it does not begin.
    SequenceId Start(Sequence sequence);
    /// The same for a sequence that goes on while the object is inactive, and that `StopSequences` leaves alone.
    SequenceId StartInScene(Sequence sequence);
    /// Starts a sequence that only waits and calls.
    SequenceId After(Wait wait, std::function<void()> call);
    void Stop(SequenceId id);
    void StopSequences();
    bool IsRunning(SequenceId id) const;

    /// Calls an operation of the schema after `delay` and then every `period` of game time.
    void Repeat(std::string operation, float delay, float period);
    void CancelRepeats();

    /// Calls game code; an exception from it becomes a script error that names this component.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

private:
    friend class Object;
    friend class World;

    /// Makes the calls that follow from the object's and the component's switches.
    void Refresh();
    void Report(const std::exception& error) const;

    Object* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    int64_t liveSinceFrame_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool ownsSequences_ = false;
};

template <class Callback>
void Object::Notify(Callback&& callback) {
    // By index: a callback may add a component.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.IsLive()) component.Guard([&] { callback(component); });
    }
}

}  // namespace nuvi
