#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "platform/render/bitmap.h"

namespace nuvi::gl {

/// Lives as long as a GL context does. An object that outlasts its context has nothing left to delete.
struct Context {
    size_t textureBytes = 0;
};

struct TextureObject {
    ~TextureObject();
    /// Binds the framebuffer that draws into the texture, with a depth buffer from the first time one is asked for.
    void BindAsTarget(bool needsDepth);

    std::weak_ptr<Context> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    bool opaque = false;
    int halvings = 0;  ///< How often the picture was halved for the screen.
};

/// Colour and depth with several samples a pixel, for the edges of meshes. It is deleted before its context.
class SmoothTarget {
public:
    ~SmoothTarget() { Release(); }
    void Bind(glm::ivec2 size);
    void ResolveInto(TextureObject& target) const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {};
    glm::ivec2 size_;
};

struct MeshObject {
    ~MeshObject();
    /// Makes the array with a vertex buffer and an index buffer, and leaves all three bound.
    void Create(const std::shared_ptr<Context>& owner);

    std::weak_ptr<Context> context;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
};

/// Feeds a shader input from a member of the vertices in the bound buffer.
template <class V, class T>
void SetAttribute(GLuint location, T V::*member) {
    const V sample{};
    const auto offset = reinterpret_cast<const char*>(&(sample.*member)) - reinterpret_cast<const char*>(&sample);
    constexpr bool kBytes = std::is_same_v<T, Rgba>;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, kBytes ? 4 : sizeof(T) / sizeof(float), kBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          kBytes, sizeof(V), reinterpret_cast<const void*>(offset));
}

}  // namespace nuvi::gl
