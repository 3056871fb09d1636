/*
 * Runs the microphone as a small state machine, stepped once a frame. Prepare waits for the
 * device, Sleep waits for a voice, and Record goes on until the silence has lasted long enough.
 * StopRecording then copies the wanted stretch out of the capture, ends the capture and raises
 * OnRecordingEnd. EndCapture is the common way back to Stop, also for a device that does not
 * answer and for a disabled component.
 */
#include "house/talk/audio_recorder.h"

#include <numeric>

#include "house/character/character_audio.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/talk/scene_control.h"
#include "platform/audio/microphone.h"
#include "platform/core/log.h"

namespace nuvi {
namespace {

constexpr float kLongestWaitForDevice = 2;
constexpr float kClosingSilence = 2;
/// A recording begins so many seconds before the voice, and leaves out so many of its closing silence.
constexpr float kLeadIn = 0.2f;
constexpr int kDroppedSeconds = 1;
constexpr double kEchoSeconds = 0.3;
constexpr size_t kBins = 1024;

}  // namespace

void AudioRecorder::Describe(Schema<AudioRecorder>& schema) {
    NUVI_FIELDS(schema, noiseMin, frequency, timeForRecording, timeForSilence, OnRecordingStart);
}

bool AudioRecorder::StartRecording() {
    EndCapture();
    if (!SceneControl::MicOn) return false;
    _frequency = std::clamp(frequency, Microphone::kMinFrequency, Microphone::kMaxFrequency);
    _sourceRecording->clip = Microphone::Start(timeForRecording, _frequency);
    if (!_sourceRecording->clip) {
        log::Warn("Microphone was not find");
        return false;
    }
    _state = RecordingState::Prepare;
    deafUntil_ = Time::RealElapsed() + kEchoSeconds;
    return true;
}

void AudioRecorder::OnFrame() {
    if (!SceneControl::MayListen()) {
        if (!SceneControl::isRec) return;
        SceneControl::instance->ClickButtonStop();
        SceneControl::StopMiming();
        log::Debug("ovde");
    } else if (_state == RecordingState::Prepare) {
        AwaitFirstSample();
    } else if (_state != RecordingState::Stop) {
        Listen();
    }
}

void AudioRecorder::AwaitFirstSample() {
    if (Microphone::Position() < 1) {
        _time += Time::RealDelta();
        if (_time > kLongestWaitForDevice) EndCapture();
        return;
    }
    _state = RecordingState::Sleep;
    // The source plays the clip while the microphone fills it. Loudness reads this source's
    // spectrum and Listen its position, so without playback no voice would be noticed.
    _sourceRecording->Play();
    OnRecordingStart();
}

void AudioRecorder::Listen() {
    if (!Microphone::IsCapturing()) return StopRecording();
    const bool voice = Loudness() > noiseMin;
    const int position = _sourceRecording->SamplePosition();
    if (_state == RecordingState::Sleep) {
        // While she speaks, the deaf time is pushed ahead each frame, so listening starts 0.3 s
        // after her last word.
        if (house::Heroine().Get<CharacterAudio>()->IsSpeaking()) deafUntil_ = Time::RealElapsed() + kEchoSeconds;
        if (!voice || Time::RealElapsed() < deafUntil_) return;
        house::Heroine().PlayAnim(house::Needs().IsLow(Need::Energy) ? "SleepListenStart" : "ListenStart");
        _state = RecordingState::Record;
        // At 44100 Hz the lead-in is 8820 samples: a voice noticed at 50000 starts the recording
        // at 41180, and one noticed at 5000 starts it at 0.
        _startSample = std::max(position - static_cast<int>(static_cast<float>(_frequency) * kLeadIn), 0);
    }
    _time = voice ? 0 : _time + Time::Delta();
    if (_time > kClosingSilence && static_cast<float>(position) > timeForSilence * static_cast<float>(_frequency))
        StopRecording();
}

float AudioRecorder::Loudness() const {
    std::array<float, kBins> spectrum{};
    _sourceRecording->GetSpectrum(spectrum);
    // The mean of the bins times 1000, which is the scale of noiseMin: its default of 0.1 is
    // passed when the bins average more than 0.0001.
    return std::reduce(spectrum.begin(), spectrum.end()) / kBins * 1000;
}

void AudioRecorder::StopRecording() {
    Asset<AudioClip> recording;
    if (_state == RecordingState::Record) {
        const AudioClip& capture = *_sourceRecording->clip;
        // With 220500 samples captured at 44100 Hz and a start at 41180, 135220 remain. A result
        // below 1 hands over nothing.
        const int length = capture.CapturedCount() - kDroppedSeconds * _frequency - _startSample;
        if (length >= 1)
            recording =
                AudioClip::FromSamples("audio", capture.Samples(_startSample, length), capture.Channels(), _frequency);
    }
    // The stretch is copied out first because this drops the clip, and listeners are told
    // afterwards, when the state already reads Stop.
    EndCapture();
    if (recording) OnRecordingEnd(recording);
}

void AudioRecorder::EndCapture() {
    _state = RecordingState::Stop;
    _time = 0;
    Microphone::End();
    _sourceRecording->Stop();
    _sourceRecording->clip.reset();
}

}  // namespace nuvi
