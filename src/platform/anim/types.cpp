/*
 * Enters the two animation components, `Animator` and `Spring`, in the given type registry.
 */
#include "platform/anim/animator.h"
#include "platform/anim/spring.h"

namespace nuvi {

void RegisterAnimTypes(TypeRegistry& types) { types.Add<Animator, Spring>(); }

}  // namespace nuvi
