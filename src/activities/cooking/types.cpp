/*
 * Adds the cooking activity's three component types to the type registry.
 */
#include "activities/cooking/cooking.h"

namespace nuvi {

void RegisterCookingTypes(TypeRegistry& types) { types.Add<CookingManager, DragCooking, Bowl>(); }

}  // namespace nuvi
