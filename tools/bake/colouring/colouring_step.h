#pragma once

#include "bake/core/job.h"

namespace nuvi::bake {

/// Makes the line art and the colour picture of each drawing in content/colouring/LEVEL.art.
/// A drawing is flat colours. Every patch becomes a region, with a line around it; ink and pure white are line art.
void AddColouringJobs(const Project& project, std::vector<Job>& jobs);

}  // namespace nuvi::bake
