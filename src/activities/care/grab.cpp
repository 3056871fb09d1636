/*
 * Converts between the finger on the screen and a held object in the world. Depth and offset are
 * taken once at the press, so the object does not jump to the finger when the drag begins.
 */
#include "activities/care/grab.h"

#include "platform/input/pointer.h"
#include "platform/render/camera.h"

namespace nuvi {

Grab Grab::Of(const Object& object, const Camera& camera) {
    const float depth = camera.WorldToScreen(object.Position()).z;
    return {depth, object.Position() - camera.ScreenToWorld(Pointer::Position(), depth)};
}

Vec3 Grab::Target(const Camera& camera) const { return camera.ScreenToWorld(Pointer::Position(), depth) + offset; }

}  // namespace nuvi
