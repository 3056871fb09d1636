#pragma once

#include "bake/core/job.h"

namespace nuvi::bake {

/// The steps that give an Ogg file for each recipe, and for each tune, under sound/.
void AddRecipeJobs(const Project& project, std::vector<Job>& jobs);
void AddScoreJobs(const Project& project, std::vector<Job>& jobs);

}  // namespace nuvi::bake
