#include "platform/types.h"

#include "platform/scene/type_info.h"

namespace nuvi {

void RegisterPlatformTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace nuvi
