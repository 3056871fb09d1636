#pragma once

namespace nuvi {

enum class Mixer { Effects, Music };

/// The volumes above those of the sources.
class Audio {
public:
    /// A mixer at this volume or below is silent.
    static constexpr float kSilentDecibels = -80;

    /// From 0 to 1, over everything.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);
    /// In decibels; 0 leaves the sound as it is.
    static void SetMixerVolume(Mixer mixer, float decibels);
    /// How many clips are playing through it, at whatever volume.
    static int PlayingOn(Mixer mixer);
};

}  // namespace nuvi
