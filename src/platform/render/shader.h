#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace nuvi {

/// A file content/shaders/NAME.frag: its properties and its function `Shade`. docs/drawing.md tells the form.
struct Shader {
    struct Uniform {
        std::string name;
        int components = 1;
        Vec4 initial;
    };

    static std::shared_ptr<Shader> Load(const std::string& name);
    /// Throws, naming `file` and the line, at a declaration that it cannot read.
    static Shader Parse(const std::string& file, const std::string& text);

    const Uniform* FindUniform(std::string_view name) const;
    bool HasSlot(std::string_view name) const;

    std::string file;
    /// The text with its declarations blanked, so that the compiler's line numbers are the file's.
    std::string body;
    std::vector<Uniform> uniforms;
    std::vector<std::string> slots;
    /// For each slot, the float uniform that scales what it reads, if the file names one: while that is zero, the
    /// slot is not read at all.
    std::vector<std::optional<size_t>> slotScales;
    /// For each slot, whether it shows only where the rest has drawn, so that it never widens what a draw covers.
    std::vector<bool> slotsAtop;
};

/// The text of a file in content/shaders.
std::string ReadShaderFile(const std::string& name);

}  // namespace nuvi
