#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <type_traits>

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

/// `co_await` it: what `work` returns, worked out on another thread while the frame ends and the next one begins. It
/// always comes in the next frame, so that a run is the same on any machine; that frame waits for it if need be.
/// Hand it a named lambda: GCC 12 frees the captures of a temporary one in the awaiting line twice.
template <class Work>
Task<std::invoke_result_t<Work>> Aside(Work work) {
    auto result = std::async(std::launch::async, std::move(work));
    co_await NextFrame();
    co_return result.get();
}

/// `co_await` it: the file's bytes, read aside; nothing when it cannot be read.
Task<std::optional<std::string>> RequestFile(Folder folder, std::filesystem::path path);

}  // namespace nuvi
