/*
 * Lists one job for each Ogg file to be made from the YAML recipes and ABC tunes in the content's
 * sound folder. The files are read while the jobs are listed, but a sound is made only when its
 * job's function runs. Beside the function, a job holds a string of its output path, the sound
 * version and the source text, so a change in any of them changes the string. The functions
 * capture by value, as the loop's variables are gone by the time they run.
 */
#include "bake/sound/sound_step.h"

#include "bake/core/build_info.h"
#include "bake/core/yaml.h"
#include "bake/sound/score.h"
#include "bake/sound/synth.h"

namespace nuvi::bake {
namespace {

/// A tune longer than this is music, and lies well under the effects.
constexpr double kLongestJingle = 8;

fs::path OutputOf(const Project& project, const fs::path& file, const std::string& name) {
    return fs::path("sound") / NameUnder(project.content / "sound", file) / (name + ".ogg");
}

// `level` and `loop` may stand on any line, and the last of each wins, because they are applied
// after all the layers are mixed. The layers share one Noise, so adding or moving a line can
// change the random numbers that later ones get.
Signal Cook(const std::vector<std::string>& recipe) {
    Signal mix;
    Noise noise;
    double decibels = 0;
    double loop = 0;
    for (const std::string& line : recipe) {
        if (line.starts_with("level ")) {
            decibels = ParseNumber(line.substr(6));
        } else if (line.starts_with("loop ")) {
            loop = ParseNumber(line.substr(5));
        } else {
            Synthesise(Layer(line), noise, mix);
        }
    }
    // Folding comes before levelling, because the tail laid over the beginning changes the
    // loudness.
    loop > 0 ? mix.FoldIntoLoop(loop) : mix.TrimTail();
    mix.Level(Signal::Use::Effect, decibels);
    return mix;
}

}  // namespace

void AddRecipeJobs(const Project& project, std::vector<Job>& jobs) {
    for (const fs::path& file : FilesUnder(project.content / "sound", ".yaml")) {
        for (const auto& entry : ParseYaml(file)) {
            const Place place = PlaceOf(entry.first, file);
            const fs::path output = OutputOf(project, file, entry.first.Scalar());
            const auto recipe = place.Blame([&] {
                // A recipe of a single layer may be written as plain text instead of a list.
                return entry.second.IsScalar() ? std::vector{entry.second.Scalar()}
                                               : entry.second.as<std::vector<std::string>>();
            });
            jobs.push_back({fmt::format("{} {} {}", output.string(), kSoundVersion, fmt::join(recipe, ";")),
                            [=](const fs::path& out) { place.Blame([&] { Cook(recipe).WriteOgg(out / output); }); }});
        }
    }
}

void AddScoreJobs(const Project& project, std::vector<Job>& jobs) {
    for (const fs::path& file : FilesUnder(project.content / "sound", ".abc")) {
        for (const Score& score : Score::ReadAll(file)) {
            const fs::path output = OutputOf(project, file, score.name);
            const auto make = [=](const fs::path& out) {
                Signal signal = score.Render();
                // The length is taken after Render has trimmed the tune. One of 6 seconds that
                // does not loop is levelled as an effect, while a loop of the same length is
                // music.
                signal.Level(score.loop || signal.Seconds() > kLongestJingle ? Signal::Use::Music : Signal::Use::Effect,
                             0);
                signal.WriteOgg(out / output);
            };
            // The loop flag is listed by itself because ReadAll takes the word "loop" out of the
            // ABC text.
            jobs.push_back({fmt::format("{} {} {} {}", output.string(), kSoundVersion, score.loop, score.abc),
                            [=](const fs::path& out) { score.place.Blame([&] { make(out); }); }});
        }
    }
}

}  // namespace nuvi::bake
