/*
 * Builds one TypeInfo for each type, through which its fields can be read, remembered or handled
 * as numbers and its operations called without knowing the type. InfoOf makes it on first use:
 * MakeInfo runs the type's Describe on a Schema, which appends entries to the info. Their
 * functions capture nothing, as the member is a template argument, and get the object as an
 * untyped pointer that OwnerAs turns back. The macros at the end expand a list of members into
 * Field or Operation calls.
 */
#pragma once

#include <tuple>

#include "platform/scene/read.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace detail {

template <class T>
T& OwnerAs(void* owner) {
    if constexpr (std::is_base_of_v<Component, T>) {
        // For a component the pointer must have been made from a `Component*`, not a `T*`: the way
        // back goes through the same type, and the downcast then adjusts the address if the base
        // does not lie at the start of T.
        return static_cast<T&>(*static_cast<Component*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

// The count of floats a value takes in a Vec4. Bools and integers count as 1; 0, as for strings
// and enums, means that the field gets no `get`, `set` or `size`.
template <class V>
inline constexpr int kNumbersIn = std::is_arithmetic_v<V>   ? 1
                                  : std::is_same_v<V, Vec2> ? 2
                                  : std::is_same_v<V, Vec3> ? 3
                                  : std::is_same_v<V, Vec4> ? 4
                                                            : 0;

// Scalars include enums and raw pointers. `use_count` lets in shared pointers, of which the
// pointer is remembered and not the state of what it points to.
template <class V>
concept Rememberable = std::is_scalar_v<V> || std::is_same_v<V, std::string> || requires(V asset) {
    asset.use_count();
};

template <class V>
Vec4 ToNumbers(const V& value) {
    Vec4 numbers{0};
    if constexpr (std::is_arithmetic_v<V>) {
        // Integers pass through a float, which is exact up to 16777216; 16777217 comes back as
        // 16777216.
        numbers.x = static_cast<float>(value);
    } else {
        for (int i = 0; i < kNumbersIn<V>; ++i) numbers[i] = value[i];
    }
    return numbers;
}

template <class V>
V FromNumbers(Vec4 numbers) {
    if constexpr (std::is_floating_point_v<V>) {
        return numbers.x;
    } else if constexpr (std::is_integral_v<V>) {
        // Rounds instead of cutting off, so 2.9999 gives 3. A bool turns true from 0.5 on.
        return static_cast<V>(std::round(numbers.x));
    } else {
        return V{numbers};
    }
}

// These overloads are only named in `decltype` and need no body. Decay turns a `const
// std::string&` parameter into a `std::string`, so the tuple owns its values.
template <class Result, class Class, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(Result (Class::*)(Args...) const);
template <class Result, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(Result (*)(Args...));

}  // namespace detail

/// Collects the fields and operations of a component type or a record.
template <class T>
class Schema {
public:
    using Type = T;
    explicit Schema(TypeInfo& info) : info_(info) {}

    /// Takes over what a base class lists.
    template <class Base>
    void Inherit() {
        // Shares `info_`, so the base's entries join the same lists, at the place where Describe
        // calls this.
        Schema<Base> base{info_};
        Base::Describe(base);
    }

    template <auto Member>
    void Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        FieldInfo& field = info_.fields.emplace_back(FieldInfo{name});
        field.read = [](void* owner, const Node& node, const ReadContext& context) {
            Read(node, detail::OwnerAs<T>(owner).*Member, context);
        };
        if constexpr (detail::Rememberable<Value>) {
            field.remember = [](void* owner) -> std::function<void()> {
                // Copies the value now and refers to the member itself, so the returned function
                // must not be called after the owner is gone.
                return [&member = detail::OwnerAs<T>(owner).*Member, value = detail::OwnerAs<T>(owner).*Member] {
                    member = value;
                };
            };
        }
        // Parsed as `kNumbersIn<Value> > 0`: the first half of `>>` closes the template arguments.
        if constexpr (detail::kNumbersIn < Value >> 0) {
            field.size = detail::kNumbersIn<Value>;
            field.get = [](void* owner) { return detail::ToNumbers(detail::OwnerAs<T>(owner).*Member); };
            field.set = [](void* owner, Vec4 v) { detail::OwnerAs<T>(owner).*Member = detail::FromNumbers<Value>(v); };
        }
    }

    /// A field behind a getter and a setter. Loading calls the setter before `OnCreate`.
    template <auto Getter, auto Setter>
    void Property(std::string_view name) {
        using Value = std::tuple_element_t<0, decltype(detail::ArgumentsOf(Setter))>;
        FieldInfo& field = info_.fields.emplace_back(FieldInfo{name});
        field.read = [](void* owner, const Node& node, const ReadContext& context) {
            // Starts from the getter's value, so whatever Read leaves alone is handed back
            // unchanged. The setter runs once, with the finished value.
            Value value{(detail::OwnerAs<T>(owner).*Getter)()};
            Read(node, value, context);
            (detail::OwnerAs<T>(owner).*Setter)(std::move(value));
        };
        if constexpr (detail::Rememberable<Value>) {
            field.remember = [](void* owner) -> std::function<void()> {
                // Restoring goes through the setter, so its side effects happen again. The owner
                // must still exist then.
                return [owner, value = (detail::OwnerAs<T>(owner).*Getter)()] {
                    (detail::OwnerAs<T>(owner).*Setter)(value);
                };
            };
        }
        if constexpr (detail::kNumbersIn < Value >> 0) {
            field.size = detail::kNumbersIn<Value>;
            field.get = [](void* owner) { return detail::ToNumbers<Value>((detail::OwnerAs<T>(owner).*Getter)()); };
            field.set = [](void* owner, Vec4 v) { (detail::OwnerAs<T>(owner).*Setter)(detail::FromNumbers<Value>(v)); };
        }
    }

    /// A method, or a static function, whose arguments can all be read. One that returns a `Sequence` is started.
    template <auto Method>
    void Operation(std::string_view name) {
        using Arguments = decltype(detail::ArgumentsOf(Method));
        const auto bind = [](std::span<const Node> nodes, const ReadContext& context) -> BoundCall {
            // The arguments are read once, when the call is bound. The returned function holds its
            // own copy and can run many times without the nodes.
            Arguments arguments{};
            // The comma fold runs from left to right, so the first node fills the first parameter.
            // Nothing checks the length here: `nodes` must hold at least as many entries as the
            // method has parameters.
            std::apply([&, next = nodes.begin()](auto&... value) mutable { (Read(*next++, value, context), ...); },
                       arguments);
            return [arguments](Component* component) {
                std::apply([component](const auto&... value) { Invoke<Method>(component, value...); }, arguments);
            };
        };
        const bool isStatic = !std::is_member_function_pointer_v<decltype(Method)>;
        info_.operations.push_back({name, std::tuple_size_v<Arguments>, isStatic, bind});
    }
    /// The same, with a `void Check(std::span<const Node> arguments) const` of the type for content that names it.
    template <auto Method, auto Check>
    void Operation(std::string_view name) {
        Operation<Method>(name);
        // `back()` is the operation that the line above has just added.
        info_.operations.back().check = [](const Component& target, std::span<const Node> arguments) {
            (static_cast<const T&>(target).*Check)(arguments);
        };
    }

private:
    template <auto Method, class... Args>
    static void Invoke([[maybe_unused]] Component* component, const Args&... arguments) {
        if constexpr (!std::is_member_function_pointer_v<decltype(Method)>) {
            Method(arguments...);
        } else if constexpr (std::is_same_v<std::invoke_result_t<decltype(Method), T*, Args...>, Sequence>) {
            // A Sequence does nothing until started, and dropping it would destroy it unrun.
            // Starting it on the component also makes that its owner.
            component->Start((static_cast<T*>(component)->*Method)(arguments...));
        } else {
            (static_cast<T*>(component)->*Method)(arguments...);
        }
    }

    TypeInfo& info_;
};

namespace detail {

/// Takes the schema's type from the function, so that a type may inherit its base's `Describe`.
template <class T>
void RunDescribe(void (*describe)(Schema<T>&), TypeInfo& info) {
    Schema<T> schema{info};
    describe(schema);
}

void DescribeComponent(Schema<Component>& schema);

template <class T>
TypeInfo MakeInfo() {
    TypeInfo info{.name = TypeName(typeid(T))};
    if constexpr (Described<T>) RunDescribe(&T::Describe, info);
    if constexpr (std::is_base_of_v<Component, T>) {
        // Comes after the type's own Describe, so these entries follow the type's own.
        RunDescribe(&DescribeComponent, info);
        info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        info.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        if constexpr (requires { T::kOrder; }) info.order = T::kOrder;
        using Inherited = void (Component::*)();
        // A member pointer has the type of the class that declares the method, so it is
        // `Inherited` only while no class below Component overrides it. If A overrides OnFrame and
        // B derives from A, `&B::OnFrame` belongs to A and B's hook is set too. An override that
        // is not accessible here fails the test and also counts as one.
        info.hooks[0] = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; };
        info.hooks[1] = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
        info.hooks[2] = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
        // The inner requirement needs all four to be inherited, so overriding a single one is
        // enough to take the pointer.
        info.takesPointer = !requires {
            requires std::is_same_v<decltype(&T::OnPointerDown), Inherited>;
            requires std::is_same_v<decltype(&T::OnPointerDrag), Inherited>;
            requires std::is_same_v<decltype(&T::OnPointerUp), Inherited>;
            requires std::is_same_v<decltype(&T::OnPointerClick), Inherited>;
        };
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& InfoOf() {
    // Built once and kept to the end of the program, so references to it may be stored.
    static const TypeInfo info = detail::MakeInfo<T>();
    return info;
}

}  // namespace nuvi

/// Lists members under their own names, up to 64 at a time: `NUVI_FIELDS(schema, Speed, Target);`
#define NUVI_FIELDS(schema, ...) NUVI_RESCAN(NUVI_LIST(schema, Field, __VA_ARGS__)) static_assert(true)
#define NUVI_OPERATIONS(schema, ...) NUVI_RESCAN(NUVI_LIST(schema, Operation, __VA_ARGS__)) static_assert(true)

// Writes the call for the first member, then leaves NUVI_LIST_AGAIN for the rest. A macro does not
// expand inside its own expansion, so the brackets come from a second macro and meet the name only
// on the next scan. With Speed and Target, the first scan writes Speed's call and a later one
// Target's.
#define NUVI_LIST(schema, kind, member, ...)                                                   \
    (schema).template kind<&std::remove_reference_t<decltype(schema)>::Type::member>(#member); \
    __VA_OPT__(NUVI_LIST_AGAIN NUVI_BRACKETS(schema, kind, __VA_ARGS__))
#define NUVI_LIST_AGAIN() NUVI_LIST
#define NUVI_BRACKETS ()
// Each level nests four of the level below: 4 x 4 x 4 = 64 uses of NUVI_RESCAN1, each scanning the
// text again for one more member.
#define NUVI_RESCAN(...) NUVI_RESCAN16(NUVI_RESCAN16(NUVI_RESCAN16(NUVI_RESCAN16(__VA_ARGS__))))
#define NUVI_RESCAN16(...) NUVI_RESCAN4(NUVI_RESCAN4(NUVI_RESCAN4(NUVI_RESCAN4(__VA_ARGS__))))
#define NUVI_RESCAN4(...) NUVI_RESCAN1(NUVI_RESCAN1(NUVI_RESCAN1(NUVI_RESCAN1(__VA_ARGS__))))
#define NUVI_RESCAN1(...) __VA_ARGS__
