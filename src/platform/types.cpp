#include "platform/types.h"

#include "platform/scene/type_info.h"

namespace nuvi {

void RegisterAnimTypes(TypeRegistry& types);

void RegisterPlatformTypes(TypeRegistry& types) { RegisterAnimTypes(types); }

}  // namespace nuvi
