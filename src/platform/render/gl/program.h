#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <vector>

#include "platform/render/shader.h"

namespace nuvi::gl {

/// What a draw call needs of a shader. Each set is compiled apart, since a software renderer pays for every branch.
struct Features {
    bool lit = false;
    bool textured = false;
    bool masked = false;
    /// Whether some of a mesh may lie in its camera's fog.
    bool fogged = false;
    /// A mesh with neither a picture nor a material, whose colour is its tint alone.
    bool plainMesh = false;
    uint32_t filledSlots = 0;

    auto operator<=>(const Features&) const = default;
};

/// A compiled shader and the places of its uniforms.
struct Program {
    static constexpr int kMainUnit = 0;
    static constexpr int kMaskUnit = 1;
    static constexpr int kFirstSlotUnit = 2;
    /// Copies of a mesh drawn by one call, each with its own place and colour.
    static constexpr int kCopiesACall = 16;

    /// Throws with the compiler's words. It is deleted with the context.
    Program(const Shader& shader, Features features);

    GLuint id;
    Features features;
    GLint worldToClip, localToWorld, normalToWorld, meshColor, gloss, eye, toLight, fogColor, fogRange;
    GLint mainFrame, maskFrame, worldToMask, maskOutside;
    std::vector<GLint> uniforms;
    std::vector<GLint> slotFrames;
};

}  // namespace nuvi::gl
