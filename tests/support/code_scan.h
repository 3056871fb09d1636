#pragma once

#include <regex>
#include <string>
#include <vector>

namespace nuvi {

/// What the game's own code names outright, such as the state in `PlayAnim("Eat_Start")`.
struct NamedInCode {
    std::string name;
    /// Where it stands: the file's name.
    std::string file;
};

/// The same, with the line it stands on.
struct NamedOnLine {
    std::string name;
    /// The file's path under `src`.
    std::string file;
    int line = 0;
};

/// The first group of each match of `pattern` in the sources of the game.
std::vector<NamedInCode> FindInCode(const std::regex& pattern);
/// The same in the sources of one folder of `src`, such as "services", with lines.
std::vector<NamedOnLine> FindInCodeOf(const std::string& folder, const std::regex& pattern);
/// The same in the content's YAML files, for what a call written there names.
std::vector<NamedInCode> FindInContent(const std::regex& pattern);

}  // namespace nuvi
