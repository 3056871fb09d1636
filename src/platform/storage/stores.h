#pragma once

#include "platform/storage/store.h"

namespace nuvi {

// The run's two stores. All that a frame writes to either is saved at its end, as one transaction.
// The first call of a run opens the data folder, and throws `DataFolderInUse` when another copy holds it.

/// The preferences.
Store& Prefs();
/// The save store.
Store& Saves();
/// Nothing more of this run reaches the disk, as when the game is killed at the end of the last frame.
void AbandonStores();

}  // namespace nuvi
