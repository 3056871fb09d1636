#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace nuvi {

class Entity;

namespace detail {
struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};
}  // namespace detail

/// What a `Ref` can refer to: an object or a component. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

private:
    template <class T>
    friend class Ref;

    using Slot = detail::EntitySlot;
    // Generations only rise, also from one run to the next, so a static Ref starts every run empty.
    static inline std::vector<Slot> slots_{1};
    static inline std::vector<uint32_t> freeSlots_;

    uint32_t slot_ = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A reference that knows when its target is gone: it then tests false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        slot_ = static_cast<const Entity*>(target)->slot_;
        generation_ = Entity::slots_[slot_].generation;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Pointer())) {}

    explicit operator bool() const { return Entity::slots_[slot_].generation == generation_; }
    /// Null when the target is gone. Good until the end of the frame.
    T* Pointer() const { return *this ? static_cast<T*>(Entity::slots_[slot_].entity) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(T));
        return *static_cast<T*>(Entity::slots_[slot_].entity);
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a ? a.slot_ == b.slot_ && a.generation_ == b.generation_ : !b;
    }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace nuvi
