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

/// The first group of each match of `pattern` in the sources of the game.
std::vector<NamedInCode> FindInCode(const std::regex& pattern);
/// The same in the content's YAML files, for what a call written there names.
std::vector<NamedInCode> FindInContent(const std::regex& pattern);

}  // namespace nuvi
