#pragma once

#include "bake/core/job.h"
#include "bake/picture/sprite.h"

namespace nuvi::bake {

/// The step that gives an atlas for each folder under art/.
void AddArtJobs(const Project& project, std::vector<Job>& jobs);

/// The step that gives a page for each prop that the content's YAML or the code names.
void AddPropJobs(const Project& project, std::vector<Job>& jobs);

/// The drawing of a sprite or prop, for steps that make something else of it. Throws if there is none.
Drawing FindDrawing(const Project& project, const std::string& name);

}  // namespace nuvi::bake
