/*
 * Declares the call that adds the mini-games' types to a registry.
 */
#pragma once

namespace nuvi {

class TypeRegistry;

void RegisterMiniGameTypes(TypeRegistry& types);

}  // namespace nuvi
