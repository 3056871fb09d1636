/*
 * Lays the text out anew at each draw, then draws it in a box centred on its owner, scaled to
 * world units.
 */
#include "platform/text/world_text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nuvi {

void WorldText::Describe(Schema<WorldText>& schema) {
    DescribeLettering(schema);
    NUVI_FIELDS(schema, box);
    DescribeRenderer(schema);
}

void WorldText::Draw(DrawList& list) {
    LayOut(box);
    DrawLetters(list, {-box / 2.0f, box / 2.0f}, glm::scale(Owner().WorldMatrix(), Vec3(1 / kPixelsPerUnit)));
}

}  // namespace nuvi
