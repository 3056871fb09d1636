#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/audio/output.h"
#include "platform/scene/run.h"

namespace nuvi {

/// One playing of a clip. It moves by the run's real time, whether or not anything is heard.
struct Playback {
    Asset<AudioClip> clip;
    /// Gives the volume, pitch and mixer; empty for a loose effect.
    Ref<AudioSource> source;
    bool oneShot = false;
    float volume = 1;
    /// Real seconds until it begins.
    double delay = 0;
    /// Seconds into the clip.
    double position = 0;
    bool paused = false;
    /// The real time up to which it has moved.
    double clock = Time::RealElapsed();
    std::optional<AudioOutput::Voice> voice;

    float Pitch() const { return source ? std::max(source->pitch, 0.01f) : 1; }
    bool Loops() const { return !oneShot && source->loop; }
    /// Its source has been given another clip.
    bool Replaced() const { return !oneShot && source->clip != clip; }
};

/// All that plays in this run. Game code uses `AudioSource` and `Audio`.
class Playbacks : public System {
public:
    ~Playbacks() override;
    void OnPhase(Phase phase) override;
    /// When the next one begins or ends.
    double SecondsToDue() const override;

    void Add(Playback playback);
    /// What the source plays of its own clip; null when nothing.
    Playback* Of(const AudioSource& source);
    const std::vector<Playback>& All() const { return all_; }
    void StopIf(const std::function<bool(const Playback&)>& test);
    /// Takes it off the output. If it goes on, it is put back at its position at the end of the frame.
    void Silence(Playback& playback);

    float listenerVolume = 1;
    std::array<float, 2> decibels{};

private:
    void Move();
    void MakeHeard();
    AudioOutput::Tone ToneOf(const Playback& playback) const;

    AudioOutput* output_ = Run::Current().Setup().audio;
    std::vector<Playback> all_;
    double heardUntil_ = 0;
};

}  // namespace nuvi
