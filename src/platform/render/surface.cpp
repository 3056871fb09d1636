/*
 * Offers the uniforms of a surface's material as properties, before those of the component; both
 * accessors use the surface itself, so it must outlive the property.
 */
#include "platform/render/surface.h"

namespace nuvi {

std::optional<Property> Surface::FindProperty(std::string_view name) {
    const Shader::Uniform* uniform = material ? material->GetShader().FindUniform(name) : nullptr;
    if (!uniform) return Component::FindProperty(name);
    return Property{uniform->components, [this, key = uniform->name] { return material->GetColor(key); },
                    [this, key = uniform->name](Vec4 value) { material->SetColor(key, value); }};
}

}  // namespace nuvi
