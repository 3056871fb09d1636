#pragma once

#include "platform/scene/component.h"

namespace nuvi {

struct FoundProperty {
    Ref<Component> component;
    Property property;
};

/// A numeric property of one of an object's components; of the given type, if one is named. Where no component has an
/// "alpha" of its own, as a canvas group does, that name means the alpha of a "color".
std::optional<FoundProperty> FindProperty(const Object& object, std::string_view name, std::string_view type = {});

}  // namespace nuvi
