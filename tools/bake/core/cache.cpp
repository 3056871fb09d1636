/*
 * Keeps each result in a folder named by the hash of its inputs, and uses the folder's
 * modification time as the time of last use. Get renews that time and Prune judges by it.
 */
#include "bake/core/cache.h"

#include <glib.h>

#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

constexpr std::chrono::days kKeepUnused{14};

}  // namespace

Cache::Cache(fs::path root) : root_(std::move(root)) { fs::create_directories(root_); }

fs::path Cache::DefaultRoot() { return fs::path(g_get_user_cache_dir()) / "nuvi-bake"; }

fs::path Cache::Get(std::string_view inputs, const Maker& make) const {
    const fs::path entry = root_ / Hash(inputs);
    std::error_code error;
    // Touching the entry also tests for it: this fails if there is none.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), error);
    if (!error) return entry;

    // Made inside the cache's root so that the rename stays on one file system. If `make` throws,
    // the folder goes and no entry appears.
    const ScratchFolder scratch(root_);
    make(scratch.Path());
    fs::rename(scratch.Path(), entry, error);
    // Another bake may have been quicker, with the same result.
    if (error && !fs::exists(entry)) throw fs::filesystem_error("cannot add to the cache", entry, error);
    return entry;
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeepUnused;
    for (const auto& entry : fs::directory_iterator(root_)) {
        std::error_code error;
        if (entry.last_write_time(error) >= oldest || error) continue;
        // Moved away first, so that nobody finds half an entry.
        const ScratchFolder bin(root_);
        fs::rename(entry.path(), bin.Path() / "old", error);
    }
}

}  // namespace nuvi::bake
