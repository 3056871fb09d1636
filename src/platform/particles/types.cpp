/*
 * Makes the particle effect known to the type registry it is given.
 */
#include "platform/particles/particle_effect.h"

namespace nuvi {

void RegisterParticleTypes(TypeRegistry& types) { types.Add<ParticleEffect>(); }

}  // namespace nuvi
