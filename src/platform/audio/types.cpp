/*
 * Makes `AudioSource` known to the type registry that the caller hands in.
 */
#include "platform/audio/audio_source.h"

namespace nuvi {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioSource>(); }

}  // namespace nuvi
