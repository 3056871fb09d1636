#pragma once

#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace nuvi {

using SourcePool = std::vector<Ref<AudioSource>>;

/// The first source that is not playing; the first of all when every one is.
AudioSource& FreeSource(const SourcePool& pool);

/// A data asset: a set of sounds, each played at a slightly different pitch.
struct AudioScriptable {
    std::vector<Asset<AudioClip>> ListOfSounds;
    float MinPitch = 0.9f;
    float MaxPitch = 1.1f;

    static void Describe(Schema<AudioScriptable>& schema) { NUVI_FIELDS(schema, ListOfSounds, MinPitch, MaxPitch); }

    /// Plays a sound on a free source of the pool, which it returns. An index outside the set plays nothing.
    Ref<AudioSource> Play(int index, const SourcePool& pool, float delay = 0) const;
};

}  // namespace nuvi
