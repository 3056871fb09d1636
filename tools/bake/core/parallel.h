#pragma once

#include <cstddef>
#include <functional>

namespace nuvi::bake {

/// Calls `work` for 0 to `count` - 1 on the cores that are idle; calls may nest. All the work is tried, and what
/// failed is thrown afterwards as one ContentError with a line for each fault.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace nuvi::bake
