#pragma once

#include "bake/picture/markup.h"
#include "bake/picture/props.h"

namespace nuvi::bake {

/// How the ids of props among the definitions start.
constexpr const char* kPropIdPrefix = "library-prop-";

/// Elements by their id.
using Definitions = std::map<std::string, Element>;

/// Rewrites our short forms (values without names, palette colours, gradients, effects, at, turn, scale, mirror, clip,
/// <star>, <prop>) as plain SVG. The filters, gradients and props that it then refers to are added to `definitions`.
void ToPlainSvg(Element& element, const PropLibrary& props, Definitions& definitions);

}  // namespace nuvi::bake
