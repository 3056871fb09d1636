#pragma once

#include <filesystem>

namespace nuvi {

/// Makes a new, empty folder among the system's temporary files. The caller removes it.
std::filesystem::path MakeTemporaryFolder();

}  // namespace nuvi
