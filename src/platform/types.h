#pragma once

namespace nuvi {

class TypeRegistry;

/// Adds the component types of the whole platform layer.
void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace nuvi
