#pragma once

#include "services/places.h"

// What the bath and the teeth scene do alike.
namespace nuvi::washing {

/// Undresses Nuvi and gives her the scene's place and controller. The HUD gives way.
void Begin(Pose pose, AnimSet set);
/// Unloads the scene, and puts her back in the bathroom in her outfit.
void End(const char* sideScene);

}  // namespace nuvi::washing
