/*
 * Fills parameters and arithmetic into text in one pass from left to right. Inserted values are
 * not searched again, so a '$' inside a parameter stays as it is.
 */
#include "bake/picture/expression.h"

#include "bake/core/text.h"
#include "platform/core/arithmetic.h"

namespace nuvi::bake {
namespace {

// Takes the longest run of letters, digits and underscores, so "$width2" asks for "width2", while
// "$(width)2" puts a 2 after the width.
std::string_view TakeName(std::string_view& text) {
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const std::string_view name = text.substr(0, end);
    text.remove_prefix(end);
    return name;
}

const std::string& Lookup(const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(std::string(name));
    if (found == parameters.end()) throw std::runtime_error(fmt::format("there is no parameter '{}'", name));
    return found->second;
}

}  // namespace

double Calculate(std::string_view arithmetic, const Parameters& parameters, std::minstd_rand& random) {
    // The generator never gives 0, so `rand` lies above 0 and can reach 1. A parameter used in
    // arithmetic must read as a number.
    const ArithmeticNames names{
        .value = [&](std::string_view name) { return ParseNumber(Lookup(parameters, name)); },
        .random = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); },
    };
    return nuvi::Calculate(arithmetic, names);
}

std::string Substitute(const std::string& text, const Parameters& parameters, std::minstd_rand& random) {
    std::string result;
    std::string_view rest = text;
    for (size_t mark; (mark = rest.find('$')) != std::string_view::npos;) {
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        if (!rest.starts_with('(')) {
            result += Lookup(parameters, TakeName(rest));
            continue;
        }
        const size_t length = BracketLength(rest);
        if (length == 0) throw std::runtime_error(fmt::format("a ')' is missing in {}", text));
        // The length counts both brackets: "(n*2)" is 5 long, and the 3 characters from index 1
        // are the arithmetic.
        result += FormatNumber(Calculate(rest.substr(1, length - 2), parameters, random));
        rest.remove_prefix(length);
    }
    return result.append(rest);
}

}  // namespace nuvi::bake
