/*
 * Keeps a material's values and pictures in lists parallel to its shader's uniforms and slots. A
 * name is looked up in the shader, and its index there serves for the list here.
 */
#include "platform/render/material.h"

#include <stdexcept>

namespace nuvi {

// The parameter is already moved from when `slots_` is sized, so this goes through the member,
// which must stay declared before `slots_`.
Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)), slots_(shader_->slots.size()) {
    for (const Shader::Uniform& uniform : shader_->uniforms) values_.push_back(uniform.initial);
}

bool Material::Has(std::string_view property) const {
    return shader_->FindUniform(property) || shader_->HasSlot(property);
}

void Material::SetTexture(std::string_view slot, std::shared_ptr<Sprite> picture) {
    slots_[SlotIndex(slot)] = std::move(picture);
}

void Material::SetTexture(std::string_view slot, std::shared_ptr<Texture> texture) {
    // A null texture empties the slot.
    SetTexture(slot, texture ? Sprite::Make(std::move(texture)) : nullptr);
}

// Bit i stands for slot i: with two filled slots, the second scaled by a uniform that is 0, the
// result is 1.
uint32_t Material::ReadSlots() const {
    uint32_t read = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const std::optional<size_t> scale = shader_->slotScales[i];
        read |= static_cast<uint32_t>(slots_[i] && !(scale && values_[*scale].x == 0)) << i;
    }
    return read;
}

size_t Material::UniformIndex(std::string_view property) const {
    const Shader::Uniform* uniform = shader_->FindUniform(property);
    if (!uniform) throw std::runtime_error(fmt::format("{} has no uniform '{}'", shader_->file, property));
    return uniform - shader_->uniforms.data();
}

size_t Material::SlotIndex(std::string_view slot) const {
    if (!shader_->HasSlot(slot)) throw std::runtime_error(fmt::format("{} has no slot '{}'", shader_->file, slot));
    return std::ranges::find(shader_->slots, slot) - shader_->slots.begin();
}

}  // namespace nuvi
