#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuvi {

/// The bytes of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes beside `file`, syncs and renames, so that a kill leaves the old file or the new one, never a part.
/// Makes the folders on the way. A failure is logged and leaves the old file as it was.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be understood to "NAME.damaged-N", so that nothing writes over it.
/// True when its place is free afterwards.
bool SetAside(const std::filesystem::path& file);

}  // namespace nuvi
