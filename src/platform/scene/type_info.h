#pragma once

#include <map>
#include <span>
#include <typeindex>

#include "platform/core/node.h"
#include "platform/scene/component.h"

namespace nuvi {

/// Where a value is being read: object paths are looked up from `scope` outward. Data assets have no scope.
struct ReadContext {
    Object* scope = nullptr;
};

/// A field of a component or a record. `owner` is a `Component*` for the one, and the record's address for the other.
struct FieldInfo {
    std::string_view name;
    void (*read)(void* owner, const Node& value, const ReadContext& context) = nullptr;
    /// How many numbers it holds; 0 for a field that is not numeric, which has no `get` and `set`.
    int size = 0;
    Vec4 (*get)(void* owner) = nullptr;
    void (*set)(void* owner, Vec4 value) = nullptr;
    /// Gives a call that puts the present value back. Only for numbers, enums, texts and assets.
    std::function<void()> (*remember)(void* owner) = nullptr;
};

/// An operation with its arguments filled in. A static operation takes a null component.
using BoundCall = std::function<void(Component*)>;

struct OperationInfo {
    std::string_view name;
    size_t arity = 0;
    bool isStatic = false;
    BoundCall (*bind)(std::span<const Node> arguments, const ReadContext& context) = nullptr;
    /// Fails when the arguments cannot work on that component, such as a state that its animator lacks. Content
    /// that names the component runs it once all is loaded, when it is checked deeply.
    void (*check)(const Component& target, std::span<const Node> arguments) = nullptr;
};

/// What `Describe` said about a type.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // For components only.
    std::unique_ptr<Component> (*make)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;
    int order = 0;
    /// Whether it overrides `OnFixedStep`, `OnFrame` and `OnLateFrame`.
    std::array<bool, 3> hooks{};
    /// Whether it overrides any of the `OnPointer...` calls.
    bool takesPointer = false;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    /// Reads a map of fields. A single value stands for the first field.
    void ReadFields(void* owner, const Node& node, const ReadContext& context) const;
    /// Fails at `operation` when there is none of that name, or the arguments do not fit.
    BoundCall Bind(const Node& operation, std::span<const Node> arguments, const ReadContext& context) const;
};

template <class T>
const TypeInfo& InfoOf();

/// The component types that content may name.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Insert(typeid(Types), InfoOf<Types>()), ...);
    }
    const TypeInfo* Find(std::string_view name) const;
    /// Throws for a type that was not added.
    const TypeInfo& Of(const std::type_info& type) const;

private:
    void Insert(const std::type_info& type, const TypeInfo& info);

    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace nuvi
