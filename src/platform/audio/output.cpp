#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/audio/audio_clip.h"
#include "platform/audio/quiet_drivers.h"
#include "platform/core/log.h"

namespace nuvi {
namespace {

constexpr int kRecordingFrequency = 44100;
constexpr int kRecordingChannels = 2;
/// A longer clip takes more than a few milliseconds to decode, so a worker does it and it starts a moment late.
constexpr float kLongClipSeconds = 4;

/// The sound library's device and its context, together.
struct Card {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tellsWhenLost = false;
};

/// Takes over the device. An empty card when there is none or it cannot mix.
Card Connect(ALCdevice* device, const ALCint* attributes) {
    if (!device) return {};
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return {device, context, alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE};
    alcCloseDevice(device);
    return {};
}

/// The system's sound card.
Card OpenSoundCard() {
    const QuietSoundDrivers quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    // Nothing in the game has a place around the listener, so headphones get the mix as it was made. The sound
    // library would otherwise filter it for headphones that it finds, taking the music's two sides partly into each
    // ear and its tone up and down by a few decibels.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const bool canAsk = device && alcIsExtensionPresent(device, "ALC_SOFT_HRTF");
    return Connect(device, canAsk ? attributes : nullptr);
}

class OpenAlOutput : public AudioOutput {
public:
    /// Takes over the card. With a `recording` its device is a loopback one.
    OpenAlOutput(Card card, std::unique_ptr<WavWriter> recording) : card_(card), recording_(std::move(recording)) {
        MakeCurrent();
        resampler_ = BestResampler();
    }

    ~OpenAlOutput() override { Close(); }

    Voice Start(std::shared_ptr<const AudioClip> clip, double offset, Tone tone) override {
        if (!card_.context) return 0;
        MakeCurrent();
        Playing playing{.buffer = &BufferOf(clip), .offset = offset, .tone = tone};
        alGenSources(1, &playing.source);
        if (playing.source == 0) return 0;
        if (resampler_) alSourcei(playing.source, AL_SOURCE_RESAMPLER_SOFT, *resampler_);
        Apply(playing);
        BeginWhenDecoded(playing);
        voices_.emplace(++lastVoice_, playing);
        return lastVoice_;
    }

    void Adjust(Voice voice, Tone tone) override {
        const auto found = voices_.find(voice);
        if (found == voices_.end() || found->second.tone == tone) return;
        MakeCurrent();
        found->second.tone = tone;
        Apply(found->second);
    }

    void Stop(Voice voice) override {
        MakeCurrent();
        if (const auto entry = voices_.extract(voice)) alDeleteSources(1, &entry.mapped().source);
    }

    void StopAll() override {
        MakeCurrent();
        while (!voices_.empty()) Stop(voices_.begin()->first);
    }

    bool Advance(double seconds) override {
        if (!recording_ && !Connected()) return Reconnect(seconds);
        MakeCurrent();
        if (recording_) Record(seconds);
        for (auto next = voices_.begin(); next != voices_.end();) {
            auto& [voice, playing] = *next++;
            ALint state = AL_STOPPED;
            alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
            if (state == AL_INITIAL) BeginWhenDecoded(playing);
            if (state == AL_STOPPED) Stop(voice);
        }
        DropUnusedBuffers();
        return true;
    }

private:
    /// How often a lost card is looked for again.
    static constexpr double kSecondsBetweenLooks = 1;

    struct Buffer {
        ALuint name = 0;
        SoundFormat format;
        /// Valid until the samples are in the buffer.
        std::future<Pcm> decoding;
    };

    struct Playing {
        ALuint source = 0;
        Buffer* buffer = nullptr;
        double offset = 0;
        Tone tone;
    };

    void MakeCurrent() {
        if (alcGetCurrentContext() != card_.context) alcMakeContextCurrent(card_.context);
    }

    /// A card that goes, such as headphones that are unplugged or lose their wireless link, stops every voice for
    /// good, and the system may offer another.
    bool Connected() const {
        ALCint connected = card_.device ? 1 : 0;
        if (card_.tellsWhenLost) alcGetIntegerv(card_.device, ALC_CONNECTED, 1, &connected);
        return connected != 0;
    }

    /// Lets the lost card go and opens the system's card now, or once a look is due while there is none. Every voice
    /// is gone, so it always answers false.
    bool Reconnect(double seconds) {
        if (card_.device) {
            log::Warn("The sound card was lost; looking for another");
            Close();
            secondsUnlooked_ = kSecondsBetweenLooks;
        }
        secondsUnlooked_ += seconds;
        if (secondsUnlooked_ < kSecondsBetweenLooks) return false;
        secondsUnlooked_ = 0;
        card_ = OpenSoundCard();
        if (card_.device) {
            log::Info("Playing on the sound card again");
            MakeCurrent();
            resampler_ = BestResampler();
        }
        return false;
    }

    void Close() {
        if (!card_.device) return;
        StopAll();
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
        buffers_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(card_.context);
        alcCloseDevice(card_.device);
        card_ = {};
    }

    /// The library's own choice interpolates between neighbouring samples. A raised pitch, such as a pet's voice, then
    /// folds what it lifts past the highest tone of the mix back down into it, as a hiss. The library lists its
    /// resamplers from the cheapest to the one that filters best.
    static std::optional<ALint> BestResampler() {
        if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return std::nullopt;
        const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
        if (count <= 0) return std::nullopt;
        return count - 1;
    }

    Buffer& BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        const auto [entry, isNew] = buffers_.try_emplace(clip);
        Buffer& buffer = entry->second;
        if (isNew) {
            alGenBuffers(1, &buffer.name);
            buffer.format = {clip->Channels(), clip->Frequency(), clip->SampleCount()};
            const bool onWorker = !recording_ && clip->Length() > kLongClipSeconds;
            buffer.decoding = std::async(onWorker ? std::launch::async : std::launch::deferred, clip->Decoder());
        }
        return buffer;
    }

    static void BeginWhenDecoded(const Playing& playing) {
        Buffer& buffer = *playing.buffer;
        if (buffer.decoding.valid()) {
            if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
            const Pcm samples = buffer.decoding.get();
            alBufferData(buffer.name, buffer.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                         buffer.format.frequency);
        }
        alSourcei(playing.source, AL_BUFFER, static_cast<ALint>(buffer.name));
        alSourcef(playing.source, AL_SEC_OFFSET, static_cast<float>(playing.offset));
        alSourcePlay(playing.source);
    }

    static void Apply(const Playing& playing) {
        alSourcef(playing.source, AL_GAIN, playing.tone.gain);
        alSourcef(playing.source, AL_PITCH, playing.tone.pitch);
        alSourcei(playing.source, AL_LOOPING, playing.tone.loop);
    }

    void DropUnusedBuffers() {
        std::erase_if(buffers_, [this](const auto& entry) {
            if (!entry.first.expired()) return false;
            for (const auto& [voice, playing] : voices_) {
                if (playing.buffer == &entry.second) return false;
            }
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    void Record(double seconds) {
        samplesDue_ += seconds * kRecordingFrequency;
        const int count = static_cast<int>(samplesDue_);
        if (count <= 0) return;
        samplesDue_ -= count;
        Pcm mix(static_cast<size_t>(count) * kRecordingChannels);
        alcRenderSamplesSOFT(card_.device, mix.data(), count);
        recording_->Append(mix);
    }

    Card card_;
    std::unique_ptr<WavWriter> recording_;
    std::optional<ALint> resampler_;
    double samplesDue_ = 0;
    double secondsUnlooked_ = 0;
    std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> buffers_;
    std::map<Voice, Playing> voices_;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    const Card card = OpenSoundCard();
    if (!card.device) {
        log::Info("No sound card: playing in silence");
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(card, nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder(const std::filesystem::path& wav) {
    auto recording = std::make_unique<WavWriter>(wav, kRecordingChannels, kRecordingFrequency);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kRecordingFrequency,
                                 0};
    const QuietSoundDrivers quiet;
    const Card card = Connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!card.device) throw std::runtime_error("The sound library cannot mix into a file");
    return std::make_unique<OpenAlOutput>(card, std::move(recording));
}

}  // namespace nuvi
