/*
 * Splits a shader's text line by line into uniforms, slots and the remaining body. A slot may be
 * scaled by a uniform declared further down, so scales are kept by name and turned into indices
 * once all lines are read. The three lists about slots gain one entry for each slot and so share
 * their indices.
 */
#include "platform/render/shader.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace nuvi {
namespace {

/// Reads what follows the word `uniform`: a type, a name and perhaps the numbers it starts with.
std::optional<Shader::Uniform> ReadUniform(std::istream& words) {
    static const std::vector<std::string> kTypes{"float", "vec2", "vec3", "vec4"};
    Shader::Uniform uniform;
    std::string type;
    words >> type >> uniform.name;
    // 'vec3' at index 2 gives 3. An unknown type is found at the end of the list, which gives 5
    // and is turned down below.
    uniform.components = std::ranges::find(kTypes, type) - kTypes.begin() + 1;
    if (uniform.components > 4 || uniform.name.empty()) return std::nullopt;

    // Skips the second type word, as in 'vec3 tint = vec3(1, 0, 0)', whose signs are blanks by
    // now.
    if (uniform.components > 1) words >> type;
    std::vector<float> numbers;
    for (float number; words >> number;) numbers.push_back(number);
    // A lone number fills all components, so 'vec3(1)' gives 1, 1, 1; no number gives zeros.
    if (numbers.size() <= 1) numbers.resize(uniform.components, numbers.empty() ? 0 : numbers[0]);
    // Reading numbers stops early at a word that is none, so leftover words are turned down, as
    // are two numbers for a vec3.
    if (!words.eof() || std::ssize(numbers) != uniform.components) return std::nullopt;
    std::ranges::copy(numbers, &uniform.initial[0]);
    return uniform;
}

}  // namespace

Shader Shader::Parse(const std::string& file, const std::string& text) {
    Shader shader{file};
    std::istringstream lines(text);
    int number = 1;
    const auto fail = [&](std::string_view what) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, number, what));
    };
    std::vector<std::pair<std::string, int>> scales;  // the name of each slot's scale, and its line
    for (std::string line; std::getline(lines, line); ++number, shader.body += '\n') {
        // What follows the semicolon, such as a remark, is not looked at.
        std::string declaration = line.substr(0, line.find(';'));
        std::ranges::replace_if(
            declaration, [](char c) { return std::string_view("=(),").find(c) != std::string_view::npos; }, ' ');
        std::istringstream words(declaration);
        std::string keyword;
        words >> keyword;
        if (keyword == "slot") {
            // NAME, then perhaps "* UNIFORM", then perhaps "atop".
            std::vector<std::string> rest{std::istream_iterator<std::string>(words), {}};
            const bool atop = !rest.empty() && rest.back() == "atop";
            if (atop) rest.pop_back();
            const bool scaled = rest.size() == 3 && rest[1] == "*";
            if (rest.size() != 1 && !scaled)
                fail("expected 'slot NAME;' or 'slot NAME * UNIFORM;', perhaps with 'atop'");
            shader.slots.push_back(rest[0]);
            scales.emplace_back(scaled ? rest[2] : std::string(), number);
            shader.slotsAtop.push_back(atop);
        } else if (keyword != "uniform") {
            shader.body += line;
        } else if (const auto uniform = ReadUniform(words)) {
            shader.uniforms.push_back(*uniform);
        } else {
            fail("expected 'uniform float|vec2|vec3|vec4 NAME = VALUE;' or 'slot NAME;'");
        }
    }
    for (const auto& [name, line] : scales) {
        // The entry is added even for a slot without a scale, to keep the lists in step.
        std::optional<size_t>& scale = shader.slotScales.emplace_back();
        if (name.empty()) continue;
        const Uniform* uniform = shader.FindUniform(name);
        // `fail` reports `number`, so this makes the error name the slot's line and not the end of
        // the file.
        number = line;
        if (!uniform || uniform->components != 1) fail(fmt::format("'{}' is no float uniform", name));
        scale = uniform - shader.uniforms.data();
    }
    return shader;
}

const Shader::Uniform* Shader::FindUniform(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

bool Shader::HasSlot(std::string_view name) const { return std::ranges::find(slots, name) != slots.end(); }

}  // namespace nuvi
