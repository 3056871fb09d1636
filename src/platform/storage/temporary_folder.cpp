/*
 * `mkdtemp` replaces the X's in the string itself, so after the call `pattern` is the path of the
 * folder made.
 */
#include "platform/storage/temporary_folder.h"

#include <cstdlib>

namespace nuvi {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nuvi-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace nuvi
