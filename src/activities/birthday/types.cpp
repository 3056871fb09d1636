/*
 * Adds the party's two component types to the type registry.
 */
#include "activities/birthday/birthday.h"
#include "platform/scene/schema.h"

namespace nuvi {

void RegisterBirthdayTypes(TypeRegistry& types) { types.Add<BirthdayManager, BirthdayClick>(); }

}  // namespace nuvi
