#include "support/code_scan.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/setup.h"

namespace nuvi {
namespace {

std::vector<NamedInCode> FindIn(const std::string& folder, std::initializer_list<std::string_view> extensions,
                                const std::regex& pattern) {
    std::vector<NamedInCode> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / folder)) {
        if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
        std::stringstream code;
        code << std::ifstream(entry.path()).rdbuf();
        const std::string text = code.str();
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found.push_back({(*match)[1], entry.path().filename().string()});
        }
    }
    return found;
}

}  // namespace

std::vector<NamedInCode> FindInCode(const std::regex& pattern) { return FindIn("src", {".cpp", ".h"}, pattern); }

std::vector<NamedInCode> FindInContent(const std::regex& pattern) { return FindIn("content", {".yaml"}, pattern); }

}  // namespace nuvi
