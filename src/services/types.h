/*
 * Declares the function that registers the services' component types.
 */
#pragma once

namespace nuvi {

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);

}  // namespace nuvi
