/*
 * Registers the video player component with the type registry it is given.
 */
#include "platform/video/video_player.h"

namespace nuvi {

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace nuvi
