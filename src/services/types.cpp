#include "services/types.h"

#include "platform/scene/schema.h"
#include "services/enum_control.h"

namespace nuvi {

void RegisterSceneUtilityTypes(TypeRegistry& types);

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<EnumControl>();
    RegisterSceneUtilityTypes(types);
}

}  // namespace nuvi
