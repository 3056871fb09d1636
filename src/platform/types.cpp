/*
 * Registers the component types of each platform module through one function per module, declared
 * here by hand rather than by headers, so a signature that no longer matches its definition fails
 * only at link time.
 */
#include "platform/types.h"

#include "platform/scene/type_info.h"

namespace nuvi {

void RegisterAnimTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterVideoTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterParticleTypes(TypeRegistry& types);

void RegisterPlatformTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterAnimTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
    RegisterVideoTypes(types);
    RegisterUiTypes(types);
    RegisterParticleTypes(types);
}

}  // namespace nuvi
