/*
 * Lists what components share: the enabled state, as a property and an operation.
 */
#include "platform/scene/schema.h"

namespace nuvi {

void detail::DescribeComponent(Schema<Component>& schema) {
    schema.Property<&Component::Enabled, &Component::SetEnabled>("enabled");
    NUVI_OPERATIONS(schema, SetEnabled);
}

}  // namespace nuvi
