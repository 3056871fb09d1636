#pragma once

#include "services/sound/audio_scriptable.h"
#include "services/sound/sounds.h"

namespace nuvi {

/// Plays the short effects of a scene on a small pool of sources.
class SoundManager : public Component {
public:
    static constexpr int kOrder = -25;
    static inline Ref<SoundManager> instance;
    static void Describe(Schema<SoundManager>& schema);

    SourcePool ListOfSources;
    Asset<AudioScriptable> GlobalSounds;
    Asset<AudioScriptable> BathroomSounds;

    /// Silent while effects are off, except on the loading screen.
    void PlayGlobal(Sound sound, float delay, float volumee);
    static void PlayIt(Sound sound) { PlaySound(sound); }
    /// At the volume that its source last had.
    void PlayBathroom(int index, float delay);

    void OnCreate() override;
};

/// Plays its own clips for animation events, whatever the effects switch says.
class ObjectPlaySound : public Component {
public:
    static void Describe(Schema<ObjectPlaySound>& schema);

    std::vector<Asset<AudioClip>> ListOfClips;
    SourcePool AudioSrc;

    void PlaySound(int index);
    void OnEnable() override;
};

/// Gives its object's source a random clip each time it is shown.
class RandomSoundSet : public Component {
public:
    /// Before a source that plays when it is enabled.
    static constexpr int kOrder = -1;
    static void Describe(Schema<RandomSoundSet>& schema);

    std::vector<Asset<AudioClip>> ListOfClips;

    void OnEnable() override;
};

}  // namespace nuvi
