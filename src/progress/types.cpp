#include "progress/fly/fly_elements_control.h"

namespace nuvi {

void RegisterProgressTypes(TypeRegistry& types) { types.Add<FlyElementsControl>(); }

}  // namespace nuvi
