#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound_file.h"

namespace nuvi {

class AudioClip;

/// Something that hears, in mono. It outlives runs; game code uses `Microphone`.
class MicrophoneDevice {
public:
    /// Every device resamples, so all offer this range, in hertz.
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 48000;

    virtual ~MicrophoneDevice() = default;

    virtual std::string Name() const = 0;
    /// Begins to capture, forgetting all that was heard before. False when the device refuses.
    virtual bool Start(int frequency) = 0;
    /// Appends what was heard since the start or the last read. Never waits.
    virtual void Read(Pcm& samples) = 0;
    virtual void Stop() = 0;
};

/// Hears silence, and what it is told to, in step with the run's real time.
class ScriptedMicrophone : public MicrophoneDevice {
public:
    /// Says a sound file from now on, whether or not anyone listens. Only during a run. Throws for a bad file.
    void Speak(const std::filesystem::path& file);
    void Speak(std::shared_ptr<const AudioClip> speech);

    std::string Name() const override { return "Scripted microphone"; }
    bool Start(int frequency) override;
    void Read(Pcm& samples) override;
    void Stop() override {}

private:
    int frequency_ = kMaxFrequency;
    /// The next sample, counted from the launch.
    int64_t next_ = 0;
};

/// The system's default microphone; null when there is none. It is open only while it captures.
std::unique_ptr<MicrophoneDevice> OpenSystemMicrophone();

}  // namespace nuvi
