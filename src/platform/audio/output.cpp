#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mix_stage.h"
#include "platform/audio/quiet_drivers.h"
#include "platform/core/log.h"

namespace nuvi {
namespace {

constexpr int kRecordingFrequency = AudioOutput::kMixFrequency;
constexpr int kRecordingChannels = AudioOutput::kMixChannels;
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

/// Where every voice is mixed: in floats, which may go over full scale, and with no limit of the library's own, for
/// the mix stage to finish in step with `Advance`. Nothing in the game has a place around the listener, so it is
/// mixed as it was made, with no filter for headphones.
Card OpenMixer() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kRecordingFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    const QuietSoundDrivers quiet;
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

/// The system's sound card, playing the finished mix as one stream of buffers.
class Speaker {
public:
    /// How far ahead of what it plays the mix is kept, by a thread of its own: a touch is heard at once, and a slow
    /// frame of the game leaves no gap.
    static constexpr double kAheadSeconds = 0.06;
    static constexpr auto kFeedEvery = std::chrono::milliseconds(3);

    /// Null when there is none.
    static std::unique_ptr<Speaker> Open() {
        const QuietSoundDrivers quiet;
        // The sound library would filter for headphones that it finds, taking the music's two sides partly into
        // each ear and its tone up and down by a few decibels.
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        ALCdevice* device = alcOpenDevice(nullptr);
        const bool canAsk = device && alcIsExtensionPresent(device, "ALC_SOFT_HRTF");
        const Card card = Connect(device, canAsk ? attributes : nullptr);
        if (!card.device) return nullptr;
        return std::unique_ptr<Speaker>(new Speaker(card));
    }

    ~Speaker() {
        MakeCurrent();
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        for (const auto& [buffer, frames] : queued_) alDeleteBuffers(1, &buffer);
        alDeleteBuffers(static_cast<ALsizei>(spare_.size()), spare_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(card_.context);
        alcCloseDevice(card_.device);
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// A card that goes, such as headphones that are unplugged or lose their wireless link, plays nothing again,
    /// and the system may offer another.
    bool Connected() const {
        ALCint connected = 1;
        if (card_.tellsWhenLost) alcGetIntegerv(card_.device, ALC_CONNECTED, 1, &connected);
        return connected != 0;
    }

    /// Its calls below go to it from the calling thread, whatever the rest of the game uses.
    void UseOnThisThread() const { alcSetThreadContext(card_.context); }

    /// How many frames of the mix it has yet to play.
    size_t Pending() {
        ALint played = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0 && !queued_.empty(); --played) {
            ALuint buffer = queued_.front().first;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            spare_.push_back(buffer);
            queued_.pop_front();
        }
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        size_t pending = 0;
        for (const auto& [buffer, frames] : queued_) pending += frames;
        return pending - std::min(pending, static_cast<size_t>(std::max(offset, 0)));
    }

    /// Plays `samples` after what it has, and again after running dry.
    void Play(std::span<const int16_t> samples) {
        if (spare_.empty()) alGenBuffers(1, &spare_.emplace_back());
        const ALuint buffer = spare_.back();
        spare_.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     kRecordingFrequency);
        alSourceQueueBuffers(source_, 1, &buffer);
        queued_.emplace_back(buffer, samples.size() / kRecordingChannels);
        ALint state = AL_PLAYING;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
    }

private:
    explicit Speaker(Card card) : card_(card) {
        MakeCurrent();
        alGenSources(1, &source_);
        // The mix goes to the two sides as it is, not panned again.
        if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != card_.context) alcMakeContextCurrent(card_.context);
    }

    Card card_;
    ALuint source_ = 0;
    std::deque<std::pair<ALuint, size_t>> queued_;
    std::vector<ALuint> spare_;
};

class OpenAlOutput : public AudioOutput {
public:
    /// Takes over the mixer, and the speaker unless it has a `recording`.
    OpenAlOutput(Card mixer, std::unique_ptr<Speaker> speaker, MixSink recording)
        : card_(mixer),
          speaker_(std::move(speaker)),
          recording_(std::move(recording)),
          stage_(kRecordingChannels, kRecordingFrequency) {
        MakeCurrent();
        resampler_ = BestResampler();
        Feed();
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

    /// A lost speaker stops every voice for good.
    bool Connected() const { return card_.device && speaker_ && speaker_->Connected(); }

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
        speaker_ = Speaker::Open();
        if (speaker_) card_ = OpenMixer();
        if (card_.device) {
            log::Info("Playing on the sound card again");
            MakeCurrent();
            resampler_ = BestResampler();
            Feed();
        }
        return false;
    }

    void Close() {
        feeder_ = {};
        speaker_.reset();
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

    /// Keeps the speaker a little ahead of what it plays, from now until it closes.
    void Feed() {
        if (!speaker_) return;
        feeder_ = std::jthread([this](const std::stop_token& stop) {
            speaker_->UseOnThisThread();
            const auto ahead = static_cast<size_t>(Speaker::kAheadSeconds * kRecordingFrequency);
            while (!stop.stop_requested()) {
                if (const size_t pending = speaker_->Pending(); pending < ahead) speaker_->Play(Mix(ahead - pending));
                std::this_thread::sleep_for(Speaker::kFeedEvery);
            }
            alcSetThreadContext(nullptr);
        });
    }

    /// The recording's share of `seconds`.
    void Record(double seconds) {
        samplesDue_ += seconds * kRecordingFrequency;
        const auto count = static_cast<size_t>(samplesDue_);
        samplesDue_ -= static_cast<double>(count);
        if (count > 0) recording_(Mix(count));
    }

    /// The next `count` frames of all that plays, finished.
    std::span<const int16_t> Mix(size_t count) {
        mixed_.resize(count * kRecordingChannels);
        alcRenderSamplesSOFT(card_.device, mixed_.data(), static_cast<ALCsizei>(count));
        stage_.Process(mixed_);
        finished_.resize(mixed_.size());
        std::ranges::transform(mixed_, finished_.begin(), [](float sample) {
            return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        });
        return finished_;
    }

    Card card_;
    std::unique_ptr<Speaker> speaker_;
    MixSink recording_;
    MixStage stage_;
    std::vector<float> mixed_;
    Pcm finished_;
    /// Declared last, so that it stops first.
    std::jthread feeder_;
    std::optional<ALint> resampler_;
    double samplesDue_ = 0;
    double secondsUnlooked_ = 0;
    std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> buffers_;
    std::map<Voice, Playing> voices_;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto speaker = Speaker::Open();
    const Card mixer = speaker ? OpenMixer() : Card{};
    if (!mixer.device) {
        log::Info("No sound card: playing in silence");
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(mixer, std::move(speaker), nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder(const std::filesystem::path& wav) {
    auto file = std::make_shared<WavWriter>(wav, kRecordingChannels, kRecordingFrequency);
    return OpenRecorder([file](std::span<const int16_t> samples) { file->Append(samples); });
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder(MixSink sink) {
    const Card mixer = OpenMixer();
    if (!mixer.device) throw std::runtime_error("The sound library cannot mix into a file");
    return std::make_unique<OpenAlOutput>(mixer, nullptr, std::move(sink));
}

}  // namespace nuvi
