/*
 * Numbers renderers in the order they are made, and registers them with `Graphics` only while
 * enabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/graphics.h"

namespace nuvi {

Renderer::Renderer() {
    static uint64_t made = 0;
    serial_ = ++made;
}

void Renderer::OnEnable() { Use<Graphics>().Add(*this); }
void Renderer::OnDisable() { Use<Graphics>().Remove(*this); }

}  // namespace nuvi
