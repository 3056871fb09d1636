/*
 * Builds the mask for a clip's picture, with a matrix that takes world points to the rectangle's
 * unit square, `area.min` becoming 0, 0.
 */
#include "platform/ui/clip.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nuvi {

const DrawMask* Clip::Mask(const Rect& area, const Mat4& world) {
    if (!shape || area.Empty()) return nullptr;
    mask_ = {shape.get(), glm::inverse(glm::scale(glm::translate(world, Vec3(area.min, 0)), Vec3(area.Size(), 1)))};
    return &mask_;
}

}  // namespace nuvi
