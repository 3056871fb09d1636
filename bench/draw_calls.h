#pragma once

#include <string>

namespace nuvi {
class DrawList;
}

namespace nuvi::bench {

/// A line a batch of a traced list: its texture, material, blend, clip and mask, and who filled it.
std::string DescribeDrawCalls(const DrawList& list);

}  // namespace nuvi::bench
