/*
 * Manages the lifetime of the GL names behind textures, multisampled targets and meshes.
 * Framebuffers and depth buffers are made on first use and then kept. Texture and mesh objects
 * hold their context weakly and delete their names only while it lives. A multisampled target is
 * bound, drawn into, then resolved into a texture of the same size.
 */
#include "platform/render/gl/objects.h"

namespace nuvi::gl {

TextureObject::~TextureObject() {
    const auto alive = context.lock();
    if (!alive) return;
    // Takes back what was added when the texture was allocated, so the total follows what GL
    // holds.
    alive->textureBytes -= bytes;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
}

void TextureObject::BindAsTarget(bool needsDepth) {
    const bool fresh = !framebuffer;
    if (fresh) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (fresh) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Depth stays attached once made, so a later call without it still binds a framebuffer that
    // has one.
    if (needsDepth && !depth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
}

void SmoothTarget::Bind(glm::ivec2 size) {
    constexpr int kSamples = 4;  // Every OpenGL ES 3.0 has as many.
    if (size == size_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // On the first call the names are still 0, which GL's delete calls ignore.
    Release();
    size_ = size;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, buffers_);
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SmoothTarget::ResolveInto(TextureObject& target) const {
    target.BindAsTarget(false);
    // The line above bound the target for both reading and drawing; this replaces only the reading
    // side.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // A scissor left on would cut the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SmoothTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, buffers_);
}

void MeshObject::Create(const std::shared_ptr<Context>& owner) {
    context = owner;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    // The array must be bound before the index buffer, since it records that binding.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
}

MeshObject::~MeshObject() {
    if (context.expired()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

}  // namespace nuvi::gl
