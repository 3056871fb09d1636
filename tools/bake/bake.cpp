/*
 * Turns a project's sources into baked files: each step in turn adds its jobs to one list, which
 * is then run as a whole and gives the result.
 */
#include "bake/bake.h"

#include "bake/colouring/colouring_step.h"
#include "bake/picture/font.h"
#include "bake/picture/picture_step.h"
#include "bake/sound/sound_step.h"
#include "bake/video/video_step.h"

namespace nuvi::bake {

int Bake(const Project& project) {
    constexpr Step kSteps[] = {AddArtJobs,   AddPropJobs,  AddFontJobs,     AddRecipeJobs,
                               AddScoreJobs, AddVideoJobs, AddColouringJobs};
    std::vector<Job> jobs;
    for (const Step step : kSteps) step(project, jobs);
    return RunJobs(project, jobs);
}

}  // namespace nuvi::bake
