#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/shader.h"
#include "platform/render/sprite.h"

namespace nuvi {

enum class Blend { Alpha, Add, Multiply };

/// A shader with values for its properties. All who load one name share one material; `Clone` gives a private one.
/// Naming a property that the shader lacks throws.
class Material {
public:
    /// content/materials/NAME.yaml, or else the shader NAME with its initial values.
    static std::shared_ptr<Material> Load(const std::string& name);

    explicit Material(std::shared_ptr<const Shader> shader);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    bool Has(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetColor(property).x; }
    void SetFloat(std::string_view property, float value) { SetColor(property, Vec4(value)); }
    /// Also for vectors.
    Color GetColor(std::string_view property) const { return values_[UniformIndex(property)]; }
    void SetColor(std::string_view property, Color value) { values_[UniformIndex(property)] = value; }

    /// A slot holds any picture, also one from an atlas. An empty slot reads as clear and costs nothing.
    const std::shared_ptr<Sprite>& GetTexture(std::string_view slot) const { return slots_[SlotIndex(slot)]; }
    void SetTexture(std::string_view slot, std::shared_ptr<Sprite> picture);
    void SetTexture(std::string_view slot, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view slot, std::nullptr_t) { slots_[SlotIndex(slot)].reset(); }

    const Shader& GetShader() const { return *shader_; }
    const std::shared_ptr<const Shader>& SharedShader() const { return shader_; }
    /// In the order of the shader's uniforms and slots.
    const std::vector<Vec4>& Values() const { return values_; }
    const std::vector<std::shared_ptr<Sprite>>& Slots() const { return slots_; }
    /// A bit for each slot that a draw reads: one that holds a picture, unless the uniform that scales it is zero.
    uint32_t ReadSlots() const;
    /// A slot's bit among those.
    uint32_t SlotBit(std::string_view slot) const { return 1u << SlotIndex(slot); }

    Blend blend = Blend::Alpha;

private:
    size_t UniformIndex(std::string_view property) const;
    size_t SlotIndex(std::string_view slot) const;

    std::shared_ptr<const Shader> shader_;
    std::vector<Vec4> values_;
    std::vector<std::shared_ptr<Sprite>> slots_;
};

}  // namespace nuvi
