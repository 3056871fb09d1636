#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace nuvi {

// Files of the data folder that are written in the background, such as the child's pictures. A write that fails, as
// on a full disk, is tried again each second with the latest bytes, as the stores are, until it works. When the run
// ends it waits for every write under way and tries once more those that failed, so that nothing runs after it.

/// Writes `file` as `WriteFileSafely` does, with the bytes that `bytes` gives, both on another thread, after any
/// earlier write of the same file. `bytes` is let go of as soon as it has given them.
void KeepFile(const std::filesystem::path& file, std::function<std::string()> bytes);

/// Waits for the writes of `file` under way. Gives the bytes that are meant for it but that the disk has not taken,
/// which are newer than the file; nothing when the file is as it was last kept.
std::optional<std::string> UnwrittenBytes(const std::filesystem::path& file);

}  // namespace nuvi
