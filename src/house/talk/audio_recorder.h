#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"

namespace nuvi {

/// Listens to the microphone, and records from a voice up to two seconds of silence. Nothing is written to disk.
class AudioRecorder : public Component {
public:
    enum class RecordingState {
        Stop,
        Prepare,  ///< waiting for the device's first sample
        Sleep,    ///< listening for a voice
        Record,
    };
    static void Describe(Schema<AudioRecorder>& schema);

    /// The loudness above which a sound counts as a voice.
    float noiseMin = 0.1f;
    int frequency = 44100;
    /// The longest that one listening lasts, in seconds.
    int timeForRecording = 600;
    /// Silence ends no recording before so many seconds of listening.
    float timeForSilence = 2;
    Event<> OnRecordingStart;
    Event<Asset<AudioClip>> OnRecordingEnd;

    /// False when the switch is off or there is no microphone.
    bool StartRecording();
    /// Hands over what was recorded, if anything, and always ends the capture.
    void StopRecording();
    RecordingState State() const { return _state; }

    void OnCreate() override { _sourceRecording = Get<AudioSource>(); }
    void OnFrame() override;
    void OnDisable() override { EndCapture(); }

private:
    void AwaitFirstSample();
    void Listen();
    float Loudness() const;
    void EndCapture();

    Ref<AudioSource> _sourceRecording;
    RecordingState _state = RecordingState::Stop;
    /// Seconds of silence, or of waiting for the device.
    float _time = 0;
    int _frequency = 0;
    int _startSample = 0;
    /// Up to this real time, what the microphone hears may be her own voice.
    double deafUntil_ = 0;
};

}  // namespace nuvi
