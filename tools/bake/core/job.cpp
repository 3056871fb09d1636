/*
 * Runs the jobs through the cache and brings the baked folder in line with their results. RunJobs
 * collects one cache entry per job, Results merges them by relative path, and Publish copies over
 * what differs and deletes what no job gives any more. The manifest carries the cache paths from
 * one bake to the next, so unchanged files are recognised without reading them.
 */
#include "bake/core/job.h"

#include <map>
#include <set>

#include "bake/core/parallel.h"
#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

/// Lists where in the cache each baked file came from. It also marks a folder as the bake's own to clear.
constexpr std::string_view kManifest = ".manifest";

/// The joined results of all jobs, by path in the baked folder.
struct Results {
    std::map<std::string, fs::path> files;
    std::map<std::string, std::string> tables;

    void Add(const fs::path& entry) {
        for (const fs::path& file : FilesUnder(entry)) {
            const std::string name = file.lexically_relative(entry);
            if (file.extension() == ".tsv") {
                // Tables are joined in the order in which entries are added, so that order decides
                // the bytes of the result.
                tables[name] += ReadFile(file);
            } else if (!files.emplace(name, file).second) {
                throw ContentError(fmt::format("two sources give {}", name));
            }
        }
    }
};

void CheckNamesDiffer(const std::string& table, const std::string& lines) {
    std::set<std::string> names;
    for (const std::string& line : Split(lines, "\n")) {
        // The name is the text before the first tab, or the whole line if it has none.
        const std::string name = line.substr(0, line.find('\t'));
        if (!names.insert(name).second) throw ContentError(fmt::format("two sources give '{}' in {}", name, table));
    }
}

/// Replaces the file by a rename, since a running game may be reading it.
void Replace(const fs::path& file, std::string_view bytes) {
    const fs::path fresh = file.string() + ".new";
    WriteFile(fresh, bytes);
    fs::rename(fresh, file);
}

int Publish(const Results& results, const fs::path& baked) {
    const fs::path manifestFile = baked / kManifest;
    // Without a manifest, files here may be somebody's own work, and the clearing below would
    // delete them. An empty or absent folder is accepted.
    if (!fs::exists(manifestFile) && !FilesUnder(baked).empty()) {
        throw std::runtime_error(baked.string() + " holds files that were not baked; choose an empty folder");
    }
    std::set<std::string> current;
    if (fs::exists(manifestFile)) {
        for (std::string& line : Split(ReadFile(manifestFile), "\n")) current.insert(std::move(line));
    }
    // Emptied meanwhile: after an interrupted bake nothing counts as current.
    WriteFile(manifestFile, "");

    int changes = 0;
    std::string manifest;
    for (const auto& [name, source] : results.files) {
        // A cache path contains the hash of its job's inputs, so a path listed last time means the
        // same content. A changed job has a new path, and its files are written again even if
        // their bytes are equal.
        if (!current.contains(source) || !fs::exists(baked / name)) {
            Replace(baked / name, ReadFile(source));
            ++changes;
        }
        manifest += source.string() + '\n';
    }
    for (const auto& [name, lines] : results.tables) {
        CheckNamesDiffer(name, lines);
        // A joined table has no single source path, so its text is compared instead.
        if (fs::exists(baked / name) && ReadFile(baked / name) == lines) continue;
        Replace(baked / name, lines);
        ++changes;
    }
    for (const fs::path& file : FilesUnder(baked)) {
        const std::string name = file.lexically_relative(baked);
        if (name != kManifest && !results.files.contains(name) && !results.tables.contains(name)) {
            changes += fs::remove(file);
        }
    }
    WriteFile(manifestFile, manifest);
    return changes;
}

}  // namespace

int RunJobs(const Project& project, const std::vector<Job>& jobs) {
    std::vector<fs::path> entries(jobs.size());
    // Each job fills the slot of its own number, so the results are added in job order, whichever
    // finishes first.
    ParallelFor(jobs.size(), [&](size_t i) { entries[i] = project.cache.Get(jobs[i].inputs, jobs[i].make); });
    Results results;
    for (const fs::path& entry : entries) results.Add(entry);
    const int changes = Publish(results, project.baked);
    if (changes > 0) project.cache.Prune();
    return changes;
}

}  // namespace nuvi::bake
