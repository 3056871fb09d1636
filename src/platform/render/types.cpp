/*
 * Enters the cameras, renderers, masks, groups and painting components in the registry of types,
 * so that content can name them and code can look them up.
 */
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painting.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, SpriteRenderer, SpriteMask, SortingGroup>();
    types.Add<MeshRenderer, SkinnedMesh, LineRenderer, PaintableTexture, PaintSphere>();
}

}  // namespace nuvi
