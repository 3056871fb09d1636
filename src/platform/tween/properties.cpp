/*
 * Takes the first component that has the named property, and otherwise builds an "alpha" on top of
 * a "color".
 */
#include "platform/tween/properties.h"

#include "platform/scene/type_info.h"

namespace nuvi {

std::optional<FoundProperty> FindProperty(const Object& object, std::string_view name, std::string_view type) {
    for (const auto& component : object.Components()) {
        if (!type.empty() && component->Type().name != type) continue;
        if (auto property = component->FindProperty(name)) return FoundProperty{component.get(), std::move(*property)};
    }
    // The inner call asks for "color", so it cannot recurse again.
    const auto found = name == "alpha" ? FindProperty(object, "color", type) : std::nullopt;
    if (!found) return std::nullopt;
    const Property& color = found->property;
    // The alpha travels in x. The setter reads the colour afresh, so changes made to its other
    // channels meanwhile are kept.
    return FoundProperty{found->component,
                         {1, [color] { return Vec4(color.get().a, 0, 0, 0); },
                          [color](Vec4 alpha) { color.set(Vec4(Vec3(color.get()), alpha.x)); }}};
}

}  // namespace nuvi
