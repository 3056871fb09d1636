#pragma once

#include <optional>
#include <string>

#include "bake/picture/markup.h"

namespace nuvi::bake {

/// The SVG colour for a palette name or #hex, with +20 (lighter), -20 (darker) or /50 (opacity) after it, all in per
/// cent. Throws if it is none.
std::string ResolveColour(const std::string& text);

/// The gradient, with an id, for down(a,b,...), right(...), slant(...) or radial(...); a stop may end in @per cent.
std::optional<Element> MakeGradient(const std::string& text);

}  // namespace nuvi::bake
