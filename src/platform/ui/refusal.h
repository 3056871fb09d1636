#pragma once

#include <span>

#include "platform/core/ref.h"

namespace nuvi {

class Object;

/// Shows the child that what she asked for is refused, with no word to read: the thing that she has just tapped (the
/// latest of `DeliberateTap::Recent`), and each of `also` (such as the counter that is short), shake aside and back
/// for a moment. Only their drawing moves, so their transforms stay free for animations. Without a tap just now, only
/// `also` shakes.
void ShakeRefused(std::span<const Ref<Object>> also = {});

/// How far aside an element is drawn now, as a part of its own width; 0 unless it shakes.
float RefusalShift(const Object& object);

}  // namespace nuvi
