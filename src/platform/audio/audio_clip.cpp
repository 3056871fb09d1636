/*
 * Holds a sound as encoded bytes, as decoded samples or as a file still to be read, and moves from
 * one to the next on demand. `Format` is the gate: it reads the file if the format is unknown, so
 * `Samples` and `Decoder` go through it before they look at `encoded_`. The caches are mutable and
 * have no lock here.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>

#include "platform/assets/content.h"
#include "platform/storage/files.h"

namespace nuvi {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = name;
    clip->file_ = Content::Require("sound/" + name + ".ogg");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->format_ = ProbeSound(bytes);
    if (!clip->format_) return nullptr;
    clip->name_ = std::move(name);
    clip->encoded_ = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency) {
    if (channels < 1 || channels > 2 || frequency < 1) throw std::invalid_argument("no such format of sound");
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->format_ = SoundFormat{channels, frequency, static_cast<int>(samples.size()) / channels};
    // An incomplete last frame is dropped: 7 stereo values give a `sampleCount` of 3 and 6 samples
    // kept.
    clip->samples_.resize(samples.size() - samples.size() % channels);
    std::ranges::transform(samples.first(clip->samples_.size()), clip->samples_.begin(), SampleFromFloat);
    return clip;
}

const SoundFormat& AudioClip::Format() const {
    if (!format_) {
        // An unreadable file becomes empty bytes, so it ends in the same exception as a file that
        // is not a sound.
        encoded_ = std::make_shared<const std::string>(ReadFile(file_).value_or(""));
        format_ = ProbeSound(*encoded_);
        if (!format_) throw std::runtime_error(file_.string() + " is not a sound");
    }
    return *format_;
}

std::vector<float> AudioClip::Samples(int first, int count) const {
    const int64_t channels = Channels();
    if (encoded_ && samples_.empty()) samples_ = DecodeSound(*encoded_);
    std::vector<float> samples(std::max(count, 0) * channels);
    const int64_t offset = first * channels;
    const int64_t end = std::min(std::ssize(samples), std::ssize(samples_) - offset);
    // Only the overlap with the clip is copied; the rest stays zero. For a stereo clip with
    // `first` -2 and `count` 4, `offset` is -4, so the first 4 of 8 values are silence and copying
    // starts at index 4.
    for (int64_t i = std::max<int64_t>(-offset, 0); i < end; ++i) samples[i] = SampleToFloat(samples_[offset + i]);
    return samples;
}

std::function<Pcm()> AudioClip::Decoder() const {
    Format();
    // The job shares the bytes and does not touch the clip, so it can outlive the clip and run
    // beside it.
    if (encoded_) return [bytes = encoded_] { return DecodeSound(*bytes); };
    return [samples = samples_] { return samples; };
}

}  // namespace nuvi
