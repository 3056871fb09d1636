#pragma once

#include "bake/core/job.h"

namespace nuvi::bake {

/// The step that gives a Theora clip for each timeline under video/.
void AddVideoJobs(const Project& project, std::vector<Job>& jobs);

}  // namespace nuvi::bake
