#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {

void RegisterRenderTypes(TypeRegistry& types) { types.Add<Camera, SpriteRenderer, SpriteMask, SortingGroup>(); }

}  // namespace nuvi
