/*
 * Maps a folder and a relative path to a place on disk, and reads such files on another thread.
 */
#include "platform/storage/file_request.h"

#include "platform/assets/content.h"
#include "platform/scene/run.h"
#include "platform/storage/files.h"

namespace nuvi {

std::optional<std::filesystem::path> PathIn(Folder folder, const std::filesystem::path& path) {
    const std::filesystem::path inner = path.lexically_normal();
    // Tested after normalizing: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused.
    if (inner.empty() || inner.is_absolute() || *inner.begin() == "..") return std::nullopt;
    if (folder == Folder::Packaged) return Content::Find(inner.string());
    const std::filesystem::path& data = Run::Current().Setup().dataFolder;
    return folder == Folder::Cache ? data / "cache" / inner : data / inner;
}

Task<std::optional<std::string>> RequestFile(Folder folder, std::filesystem::path path) {
    // The path is worked out here, on the calling thread, because it depends on the current run;
    // only the reading happens aside.
    return Aside([file = PathIn(folder, path)] { return file ? ReadFile(*file) : std::nullopt; });
}

}  // namespace nuvi
