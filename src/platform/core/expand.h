#pragma once

#include <map>

#include "platform/core/node.h"

namespace nuvi {

using Params = std::map<std::string, Node, std::less<>>;

/// Fills in `$name` and `$(arithmetic)`, and unrolls list items that have `repeat`, `if` or `unless`.
/// docs/scenes.md describes the forms.
Node Expand(const Node& node, const Params& params = {});

/// `base` with `changes` laid over it: maps are merged key by key, anything else is replaced.
Node Merge(const Node& base, const Node& changes);

}  // namespace nuvi
