#pragma once

#include <cstdint>
#include <string_view>

namespace nuvi {

/// What cameras and physics tell objects apart by. Layers are made by naming them.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    /// From 0 to 63.
    int Index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

/// A set of layers. In content: `all`, a name, or a list such as `[Default, Pet]` or `[all, -Contest]`.
struct LayerMask {
    uint64_t bits = ~uint64_t{0};

    static LayerMask Of(Layer layer) { return {uint64_t{1} << layer.Index()}; }
    bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
};

}  // namespace nuvi
