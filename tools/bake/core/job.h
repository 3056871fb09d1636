#pragma once

#include "bake/core/cache.h"

namespace nuvi::bake {

/// What one bake works on.
struct Project {
    fs::path content;
    fs::path baked;
    /// Folders of source code that may name props.
    std::vector<fs::path> code;
    Cache cache;
};

/// A piece of work that is done again only when its inputs change.
struct Job {
    /// Everything the result depends on: the step's version, names, and the text (or a hash) of the sources.
    std::string inputs;
    /// Lays out its files as in the baked folder. Files named *.tsv are joined with their namesakes of other jobs,
    /// and no two of their lines may start with the same name.
    Maker make;
};

/// Looks through the content and adds a job for each thing to bake. It runs at every bake, so it must be quick.
using Step = void (*)(const Project& project, std::vector<Job>& jobs);

/// Runs the jobs that the cache lacks and makes the baked folder hold exactly what all the jobs give.
/// Returns the number of files it had to write or remove.
int RunJobs(const Project& project, const std::vector<Job>& jobs);

}  // namespace nuvi::bake
