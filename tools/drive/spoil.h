#pragma once

#include "platform/core/random_source.h"
#include "platform/storage/store.h"

namespace nuvi::drive {

/// Sets every key of the store to rubbish: another type, a huge or negative number, an odd string or something
/// unreadable.
void Spoil(Store& store, RandomSource& random);

}  // namespace nuvi::drive
