/*
 * Reads and sets the volumes held in the run's `Playbacks`, and counts the playbacks there that
 * are not paused.
 */
#include "platform/audio/audio.h"

#include "platform/audio/playbacks.h"

namespace nuvi {

float Audio::ListenerVolume() { return Use<Playbacks>().listenerVolume; }

void Audio::SetListenerVolume(float volume) { Use<Playbacks>().listenerVolume = Clamp01(volume); }

void Audio::SetMixerVolume(Mixer mixer, float decibels) {
    Use<Playbacks>().decibels.at(static_cast<size_t>(mixer)) = decibels;
}

int Audio::PlayingOn(Mixer mixer) {
    return static_cast<int>(std::ranges::count_if(Use<Playbacks>().All(), [mixer](const Playback& playback) {
        // A playback without a source, such as one from `AudioSource::PlayEffect`, counts towards
        // the effects mixer.
        return !playback.paused && (playback.source ? playback.source->mixer : Mixer::Effects) == mixer;
    }));
}

}  // namespace nuvi
