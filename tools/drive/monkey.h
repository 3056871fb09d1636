#pragma once

#include "platform/core/random_source.h"
#include "session.h"

namespace nuvi::drive {

/// Plays `count` random taps, drags, holds, back keys and short waits, mostly aimed at things that react.
void PlayMonkey(Session& session, RandomSource& random, int count);

}  // namespace nuvi::drive
