#include "services/types.h"

#include "platform/scene/schema.h"
#include "services/enum_control.h"

namespace nuvi {

void RegisterServiceTypes(TypeRegistry& types) { types.Add<EnumControl>(); }

}  // namespace nuvi
