#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"

namespace nuvi {

/// The recording brought to the loudness of Nuvi's own voice, as far as its peaks and its hiss allow.
std::vector<float> RaisedToHerVoice(std::vector<float> samples, int channels, int frequency);

/// Plays a recording back, at its source's pitch, while Nuvi mimes it.
class AudioPlayer : public Component {
public:
    static void Describe(Schema<AudioPlayer>& schema);

    Event<> OnPlaybackStart;
    /// True when the clip played to its end, false when it was stopped.
    Event<bool> OnPlaybackEnd;

    bool isPlaying() const { return _sourcePlayback && _sourcePlayback->IsPlaying(); }
    bool StartPlaying(Asset<AudioClip> clip);
    void StopPlaying();
    /// Ends her talking.
    void PlayAnimEnd();

    void OnCreate() override { _sourcePlayback = Get<AudioSource>(); }

private:
    Sequence Playback(Asset<AudioClip> clip);
    void Finish(bool complete);

    Ref<AudioSource> _sourcePlayback;
};

}  // namespace nuvi
