#pragma once

#include "bake/core/job.h"

namespace nuvi::bake {

constexpr const char* kFontFamily = "Baloo 2";

/// Lets cairo and drawings use the game's font. Call before drawing text.
void InstallFont();

/// The step that gives fonts/main.ttf and fonts/bold.ttf.
void AddFontJobs(const Project& project, std::vector<Job>& jobs);

}  // namespace nuvi::bake
