#pragma once

#include "platform/scene/component.h"

namespace nuvi::drive {

/// Every object whose path ends in `path`, active or not. Throws when there is none.
std::vector<Ref<Object>> FindObjects(const std::string& path);

/// A screen point at which a press reaches `object`; none when it is off screen or covered.
std::optional<Vec2> PressPoint(Object& object);

/// Where to press a target, which is a path or "X,Y". Throws when it is hidden, off screen or covered.
Vec2 PressPoint(const std::string& target);
/// Where a moving finger finds a target. It may be covered, as by the thing that is dragged.
Vec2 DestinationPoint(const std::string& target);

}  // namespace nuvi::drive
