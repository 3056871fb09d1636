#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace nuvi {

class AudioClip;

/// Where sound goes. It outlives runs and only makes things heard: no rule of the game can tell whether there is one.
class AudioOutput {
public:
    /// A sound that was started; 0 is none. One that is over is ignored.
    using Voice = unsigned;

    struct Tone {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool operator==(const Tone&) const = default;
    };

    /// The sound card; null when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Takes what is heard as it is mixed: 16-bit stereo samples, left first, at `kMixFrequency`.
    using MixSink = std::function<void(std::span<const int16_t>)>;
    static constexpr int kMixFrequency = 44100;
    static constexpr int kMixChannels = 2;

    /// Mixes in step with `Advance` into a WAV file, which is complete once this is destroyed. Throws on failure.
    static std::unique_ptr<AudioOutput> OpenRecorder(const std::filesystem::path& wav);
    /// Mixes in step with `Advance`, handing each piece to `sink`. Throws on failure.
    static std::unique_ptr<AudioOutput> OpenRecorder(MixSink sink);

    virtual ~AudioOutput() = default;

    /// Plays `clip` from `offset` seconds into it, until it ends or is stopped.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, double offset, Tone tone) = 0;
    virtual void Adjust(Voice voice, Tone tone) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;
    /// Called once a frame with the real time that it took. False when every voice started before is gone, as when
    /// the sound card was lost; those that should go on are to be started again.
    virtual bool Advance(double seconds) = 0;
};

}  // namespace nuvi
