/*
 * Numbers layers in the order their names first appear, up to the 64 bits of a `LayerMask`.
 */
#include "platform/scene/layer.h"

namespace nuvi {

Layer::Layer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    index_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index_ < std::ssize(names)) return;
    if (index_ == 64) throw std::length_error("more than 64 layers");
    names.emplace_back(name);
}

}  // namespace nuvi
