#include "support/code_scan.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/setup.h"

namespace nuvi {

std::vector<NamedInCode> FindInCode(const std::regex& pattern) {
    std::vector<NamedInCode> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::stringstream code;
        code << std::ifstream(entry.path()).rdbuf();
        const std::string text = code.str();
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found.push_back({(*match)[1], entry.path().filename().string()});
        }
    }
    return found;
}

}  // namespace nuvi
