#pragma once

namespace nuvi {

class DrawList;
class Object;

/// Draws a canvas's object and all below it, but for the canvases inside it.
void PaintCanvas(DrawList& list, Object& root);

}  // namespace nuvi
