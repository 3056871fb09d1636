/*
 * Picks a source from a pool, gives it a clip and a random pitch, and starts it after the delay.
 */
#include "services/sound/audio_scriptable.h"

#include "platform/scene/run.h"

namespace nuvi {

AudioSource& FreeSource(const SourcePool& pool) {
    const auto idle = std::ranges::find_if(pool, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    // The pool must not be empty, since at(0) would then throw.
    return *(idle == pool.end() ? pool.at(0) : *idle);
}

Ref<AudioSource> AudioScriptable::Play(int index, const SourcePool& pool, float delay) const {
    // An empty slot also plays nothing.
    if (index < 0 || index >= std::ssize(ListOfSounds) || !ListOfSounds[index]) return {};
    AudioSource& source = FreeSource(pool);
    source.clip = ListOfSounds[index];
    source.pitch = Random::Range(MinPitch, MaxPitch);
    source.PlayDelayed(delay);
    return source;
}

}  // namespace nuvi
