/*
 * Builds one GL program for a shader and a set of features, from shared source files, generated
 * declarations and the shader's own body. The features become defines and constants in the text,
 * so each set is compiled separately. After linking, the constructor looks up the uniforms and
 * ties each sampler to its texture unit. A failure to compile or link is thrown with the driver's
 * log.
 */
#include "platform/render/gl/program.h"

#include <stdexcept>

namespace nuvi::gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it lives on until the program lets go of it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("{}: {}", file, message));
}

std::string Declarations(const Shader& shader, Features features) {
    static constexpr const char* kTypes[] = {"", "float", "vec2", "vec3", "vec4"};
    std::string text;
    for (const Shader::Uniform& uniform : shader.uniforms) {
        text += fmt::format("uniform {} {};\n", kTypes[uniform.components], uniform.name);
    }
    for (size_t i = 0; i < shader.slots.size(); ++i) {
        // Bit i stands for slot i: with `filledSlots` 5, slots 0 and 2 are filled and slot 1 is
        // not.
        const bool filled = features.filledSlots >> i & 1;
        text += fmt::format("const bool has{} = {};\n", shader.slots[i], filled);
        // An empty slot still gets its function, giving transparent black, so the same body
        // compiles whichever slots are filled, and no sampler is declared for it.
        text += filled ? fmt::format(
                             "uniform sampler2D slot{0};\nuniform vec4 slotFrame{0}[2];\n"
                             "vec4 {1}(vec2 at) {{ return ReadPicture(slot{0}, slotFrame{0}, at); }}\n",
                             i, shader.slots[i])
                       : fmt::format("vec4 {}(vec2 at) {{ return vec4(0.0); }}\n", shader.slots[i]);
    }
    return text;
}

}  // namespace

Program::Program(const Shader& shader, Features features) : id(glCreateProgram()), features(features) {
    // GLSL wants the version line first, so this head begins both stages, which thereby agree on
    // the features and on the number of copies.
    const std::string head = fmt::format(
        "#version 300 es\nprecision highp float;\n#define LIT {:d}\n#define TEXTURED {:d}\n#define MASKED {:d}\n"
        "#define FOGGED {:d}\n#define PLAIN_MESH {:d}\n#define COPIES {}\n",
        features.lit, features.textured, features.masked, features.fogged, features.plainMesh, kCopiesACall);
    Attach(id, GL_VERTEX_SHADER, head + ReadShaderFile("common.vert"), "common.vert");
    // The `#line` restarts the count, so errors in the body give its own line numbers.
    Attach(id, GL_FRAGMENT_SHADER,
           head + ReadShaderFile("common.glsl") + Declarations(shader, features) + "#line 1\n" + shader.body,
           shader.file);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(id, sizeof message, nullptr, message);
        throw std::runtime_error(fmt::format("{}: {}", shader.file, message));
    }

    // Gives -1 for a uniform that this variant lacks or does not use; GL ignores values set there.
    const auto find = [this](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    worldToClip = find("worldToClip");
    localToWorld = find("localToWorld");
    normalToWorld = find("normalToWorld");
    meshColor = find("meshColor");
    gloss = find("gloss");
    eye = find("eye");
    toLight = find("toLight");
    fogColor = find("fogColor");
    fogRange = find("fogRange");
    mainFrame = find("mainFrame");
    maskFrame = find("maskFrame");
    worldToMask = find("worldToMask");
    maskOutside = find("maskOutside");
    // Kept in the order of the shader's own list, so an index into one fits the other.
    for (const Shader::Uniform& uniform : shader.uniforms) uniforms.push_back(find(uniform.name));

    // `glUniform1i` sets values in the program in use. The program keeps them, so the units are
    // set just once: slot 3, for one, reads from unit 5.
    glUseProgram(id);
    glUniform1i(find("mainTexture"), kMainUnit);
    glUniform1i(find("maskTexture"), kMaskUnit);
    for (int i = 0; i < std::ssize(shader.slots); ++i) {
        glUniform1i(find(fmt::format("slot{}", i)), kFirstSlotUnit + i);
        slotFrames.push_back(find(fmt::format("slotFrame{}", i)));
    }
}

}  // namespace nuvi::gl
