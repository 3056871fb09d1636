#pragma once

#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"

namespace nuvi {

/// Plays a clip, in real time whatever the time scale. It behaves the same with no sound card.
/// Switching it off, deactivating its object or giving it another clip stops it.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    Asset<AudioClip> clip;
    float volume = 1;
    /// Also changes the speed.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    Mixer mixer = Mixer::Effects;
    bool playOnEnable = false;

    /// Starts the clip from its beginning. Does nothing without a clip, or while switched off.
    void Play() { PlayDelayed(0); }
    /// It counts as playing during the delay.
    void PlayDelayed(float seconds);
    /// Also stops the one-shots.
    void Stop();
    void Pause();
    void Resume();
    /// Its clip, unless paused, or a one-shot.
    bool IsPlaying() const;

    /// Plays `sound` over whatever else this source plays.
    void PlayOneShot(Asset<AudioClip> sound, float volumeScale = 1);
    /// A one-shot on the effects mixer that needs no source.
    static void PlayEffect(Asset<AudioClip> sound);

    /// How far the clip has played; 0 when stopped. A microphone's clip is always at its newest sample.
    int SamplePosition() const;
    float Position() const;
    /// Only while it plays or is paused.
    void SetPosition(float seconds);
    /// The strengths, from 0 Hz up, of the first channel just before the position; zeros when stopped.
    /// Volumes do not count.
    void GetSpectrum(std::span<float> bins) const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace nuvi
