#pragma once

#include "platform/scene/object.h"

namespace nuvi {

/// The rectangle of any object of a canvas as it is now, in its own space.
Rect AreaOf(Object& object);

/// Puts everything below `object` in its place at once. Every frame does so by itself before it is drawn; call it to
/// read positions in a row, column or grid that has just changed.
void LayOut(Object& object);

/// The same for inactive objects too, whose positions game code may ask for.
void LayOutAll(Object& object);

/// Places this one object, unless a row, column or grid does.
void MoveToAnchor(Object& object);

}  // namespace nuvi
