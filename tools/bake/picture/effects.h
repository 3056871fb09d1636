#pragma once

#include <span>

#include "bake/picture/markup.h"

namespace nuvi::bake {

/// The shared filters that make the house style, in the order in which they apply to one element.
std::span<const std::string> EffectNames();

/// The <filter>, with an id, for an effect. `settings` may hold a size and a colour in place of its usual ones.
/// For a `mirrored` element the light is turned over too, so that it still comes from the upper right.
/// The filter's attribute "reach" tells how far from a shape it paints or looks.
Element MakeEffect(const std::string& name, const std::string& settings, bool mirrored);

}  // namespace nuvi::bake
