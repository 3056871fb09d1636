#pragma once

#include "bake/core/job.h"

namespace nuvi::bake {

/// Brings the project's baked folder up to date, and returns the number of files that changed.
/// Throws a ContentError that lists the faults; the folder then stays as it was.
int Bake(const Project& project);

}  // namespace nuvi::bake
