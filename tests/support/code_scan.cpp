/*
 * Walks a folder of the project, runs a regular expression over each file with a wanted extension,
 * and gathers the first group of each match with the place it came from. One function reads and
 * matches, and passes each match to a callback; the public searches differ in their folder, their
 * extensions and whether they work out a line.
 */
#include "support/code_scan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/setup.h"

namespace nuvi {
namespace {

/// Calls `found` with each match, its file and the file's text.
void ScanIn(const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions,
            const std::regex& pattern,
            const std::function<void(const std::smatch&, const std::filesystem::path&, const std::string&)>& found) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / folder)) {
        // The extension is compared whole and with its dot, so a list of `.cpp` and `.h` passes
        // over `.hpp`.
        if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
        std::stringstream code;
        code << std::ifstream(entry.path()).rdbuf();
        const std::string text = code.str();
        // The matches point into `text`, so it stays a named string through the loop, and `found`
        // must copy what it keeps.
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found(*match, entry.path(), text);
        }
    }
}

std::vector<NamedInCode> FindIn(const std::string& folder, std::initializer_list<std::string_view> extensions,
                                const std::regex& pattern) {
    std::vector<NamedInCode> found;
    ScanIn(folder, extensions, pattern,
           [&](const std::smatch& match, const std::filesystem::path& file, const std::string&) {
               // A pattern without a group gives an empty name.
               found.push_back({match[1], file.filename().string()});
           });
    return found;
}

}  // namespace

std::vector<NamedInCode> FindInCode(const std::regex& pattern) { return FindIn("src", {".cpp", ".h"}, pattern); }

std::vector<NamedOnLine> FindInCodeOf(const std::string& folder, const std::regex& pattern) {
    std::vector<NamedOnLine> found;
    ScanIn(std::filesystem::path("src") / folder, {".cpp", ".h"}, pattern,
           [&](const std::smatch& match, const std::filesystem::path& file, const std::string& text) {
               const auto start = text.begin() + match.position();
               found.push_back({match[1], file.lexically_relative(ProjectFolder() / "src").string(),
                                1 + static_cast<int>(std::count(text.begin(), start, '\n'))});
           });
    return found;
}

std::vector<NamedInCode> FindInContent(const std::regex& pattern) { return FindIn("content", {".yaml"}, pattern); }

}  // namespace nuvi
