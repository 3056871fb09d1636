#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/sequence.h"

namespace nuvi {

enum class Folder {
    /// What the child made; it lasts.
    Data,
    /// The game's own content, read-only.
    Packaged,
    /// What may be thrown away between launches.
    Cache,
};

/// Where a file of a folder lies, or would. Nothing for a path that leads out of the folder, or for a packaged file
/// that is missing.
std::optional<std::filesystem::path> PathIn(Folder folder, const std::filesystem::path& path);

/// `co_await` it: the file's bytes, read on another thread while the frame ends and the next one begins; nothing when
/// it cannot be read. They always come in the next frame, so that a run is the same on any disk.
Task<std::optional<std::string>> RequestFile(Folder folder, std::filesystem::path path);

}  // namespace nuvi
