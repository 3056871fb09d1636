/*
 * Gives a box's current rectangle, and moves its object to the anchor as soon as it is enabled.
 */
#include "platform/ui/box.h"

#include "platform/ui/layout.h"

namespace nuvi {

void Box::Describe(Schema<Box>& schema) { NUVI_FIELDS(schema, size, anchor, pivot, stretch, margin, loose); }

Rect Box::Area() const { return AreaOf(Owner()); }

void Box::OnEnable() { MoveToAnchor(Owner()); }

}  // namespace nuvi
