#pragma once

#include "platform/core/names.h"
#include "platform/scene/type_info.h"

// Reading values from content. A type of your own becomes readable by having either
// `static void Describe(Schema<T>&)` or `void ReadFrom(const Node&, const ReadContext&)`.
namespace nuvi {

void Read(const Node& node, bool& value, const ReadContext& context);
void Read(const Node& node, int& value, const ReadContext& context);
void Read(const Node& node, float& value, const ReadContext& context);
void Read(const Node& node, std::string& value, const ReadContext& context);
void Read(const Node& node, Node& value, const ReadContext& context);
/// A list of numbers, or one number for all axes. Axes that are left out keep their value.
void Read(const Node& node, Vec2& value, const ReadContext& context);
void Read(const Node& node, Vec3& value, const ReadContext& context);
/// Also a colour: "#rrggbb", "#rrggbbaa", a palette name, either with an alpha ("ink 0.5"), or [r, g, b].
void Read(const Node& node, Vec4& value, const ReadContext& context);
void Read(const Node& node, Layer& value, const ReadContext& context);
void Read(const Node& node, LayerMask& value, const ReadContext& context);

using ObjectTest = bool (*)(const Object&);
/// The object that a path means from `context`: "." is the scope itself, ".." its parent, and anything else the
/// end of the path of the nearest object that passes `test`. Fails when there is none, or two are equally near.
Object& ResolveObject(const Node& path, const ReadContext& context, const std::function<bool(const Object&)>& test = {},
                      std::string_view wanted = "object");
/// The same, where "Parent/*" stands for all children of Parent that pass `test`.
std::vector<Ref<Object>> ResolveObjects(const Node& path, const ReadContext& context, ObjectTest test,
                                        const std::type_info& wanted);
/// The position of `node` among `names`, whatever its letter case, dashes and underscores; or the number it holds.
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
requires requires(T value) { value.ReadFrom(Node{}, ReadContext{}); }
void Read(const Node& node, T& value, const ReadContext& context) { value.ReadFrom(node, context); }

template <Described T>
requires(!requires(T value) { value.ReadFrom(Node{}, ReadContext{}); }) void Read(const Node& node, T& value,
                                                                                  const ReadContext& context) {
    InfoOf<T>().ReadFields(&value, node, context);
}

template <class T>
requires std::is_enum_v<T>
void Read(const Node& node, T& value, const ReadContext&) {
    value = static_cast<T>(ReadEnumerator(node, kEnumNames<T>));
}

/// Appends what a path means: objects, or every `T` on them.
template <class T>
void ReadRefs(const Node& path, std::vector<Ref<T>>& refs, const ReadContext& context) {
    if (!path) {
        refs.emplace_back();
    } else if constexpr (std::is_same_v<T, Object>) {
        for (const Ref<Object>& object : ResolveObjects(path, context, nullptr, typeid(T))) refs.push_back(object);
    } else {
        const ObjectTest test = [](const Object& object) { return static_cast<bool>(object.Get<T>()); };
        for (const Ref<Object>& object : ResolveObjects(path, context, test, typeid(T))) {
            for (const auto& component : object->Components()) {
                if (T* found = dynamic_cast<T*>(component.get())) refs.emplace_back(found);
            }
        }
    }
}

template <class T>
void Read(const Node& node, Ref<T>& value, const ReadContext& context) {
    std::vector<Ref<T>> refs;
    ReadRefs(node, refs, context);
    value = refs.empty() ? Ref<T>{} : refs.front();
}

template <class T>
void Read(const Node& node, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (node) Read(node, value.emplace(), context);
}

/// A single value stands for a list of one.
template <class T>
void Read(const Node& node, std::vector<T>& values, const ReadContext& context) {
    values.clear();
    for (const Node& item : node.IsList() || !node ? std::span{node.Items()} : std::span{&node, 1}) {
        if constexpr (requires { ReadRefs(item, values, context); }) {
            ReadRefs(item, values, context);
        } else {
            T value{};
            Read(item, value, context);
            values.push_back(std::move(value));
        }
    }
}

template <class T, size_t N>
void Read(const Node& node, std::array<T, N>& values, const ReadContext& context) {
    std::vector<T> list;
    Read(node, list, context);
    if (list.size() != N) node.Fail("expected a list of " + std::to_string(N));
    std::move(list.begin(), list.end(), values.begin());
}

template <class Key, class T, class Less>
void Read(const Node& node, std::map<Key, T, Less>& values, const ReadContext& context) {
    values.clear();
    for (const auto& [name, value] : node.Entries()) {
        Key key{};
        Read(value.WithText(name), key, context);
        Read(value, values[key], context);
    }
}

template <class T>
T ReadAs(const Node& node, const ReadContext& context = {}) {
    T value{};
    Read(node, value, context);
    return value;
}

}  // namespace nuvi
