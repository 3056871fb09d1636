#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/sound_file.h"

namespace nuvi {

/// A sound, mono or stereo. A file is read when its length is first asked for, and decoded only when it is heard or
/// its samples are read. Positions and counts are in samples of one channel.
class AudioClip {
public:
    /// The baked sound of that name ("ui/click"). Throws when there is none.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    /// From the bytes of an Ogg, WAV or FLAC file; null when they are not one.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);
    /// From samples between -1 and 1, channels interleaved.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency);

    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(Frequency()); }
    int SampleCount() const { return Format().sampleCount; }
    int Channels() const { return Format().channels; }
    int Frequency() const { return Format().frequency; }

    /// `count` samples of each channel from `first` on, interleaved. Before the start and after the end is silence.
    std::vector<float> Samples(int first, int count) const;

    /// The microphone captures into this clip. Such a clip is never heard; a copy of its samples is.
    bool IsLive() const { return live_; }
    /// How far a live clip has been filled.
    int CapturedCount() const { return static_cast<int>(samples_.size()); }

    /// A job that gives all samples, and may run on any thread.
    std::function<Pcm()> Decoder() const;

private:
    friend class Microphone;

    const SoundFormat& Format() const;

    std::string name_;
    std::filesystem::path file_;
    bool live_ = false;
    mutable std::shared_ptr<const std::string> encoded_;
    mutable std::optional<SoundFormat> format_;
    mutable Pcm samples_;
};

}  // namespace nuvi
