#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace nuvi {

/// 16-bit samples with their channels interleaved.
using Pcm = std::vector<int16_t>;

inline float SampleToFloat(int16_t sample) { return sample / 32768.0f; }
int16_t SampleFromFloat(float value);

struct SoundFormat {
    int channels = 1;
    int frequency = 44100;
    /// Samples of one channel.
    int sampleCount = 0;
};

/// Reads only the head of an Ogg, WAV or FLAC file. Nothing when the bytes are not mono or stereo sound.
std::optional<SoundFormat> ProbeSound(std::string_view bytes);
/// Empty when `ProbeSound` would give nothing; what a damaged file lacks is silence.
Pcm DecodeSound(std::string_view bytes);

/// A WAV file that grows.
class WavWriter {
public:
    /// Throws when the file cannot be made.
    WavWriter(const std::filesystem::path& file, int channels, int frequency);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void Append(std::span<const int16_t> samples);

private:
    sf_private_tag* file_;
};

}  // namespace nuvi
