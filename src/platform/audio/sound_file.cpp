/*
 * Reads sound files from memory into 16-bit samples through libsndfile, and writes 16-bit WAV
 * files to disk. The library pulls the bytes through callbacks that share one read position, and
 * decoded floats pass through `SampleFromFloat` block by block.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace nuvi {
namespace {

/// A sound file in memory, opened for reading.
class Reader {
public:
    // The bytes are only viewed, so they must outlive the reader. Opening already calls the
    // callbacks with `this`, which is why the view and position are set before it.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
    }
    ~Reader() {
        if (file_) sf_close(file_);
    }
    // The library holds this object's address, and a copy would close the same handle twice.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::optional<SoundFormat> Format() const {
        // The library counts frames in 64 bits; a count that does not fit an int is refused, not
        // cut short.
        if (!file_ || info_.channels > 2 || !std::in_range<int>(info_.frames)) return std::nullopt;
        return SoundFormat{info_.channels, info_.samplerate, static_cast<int>(info_.frames)};
    }

    // Read as floats: a lossy file overshoots full scale, which the library's own 16-bit reading would wrap.
    Pcm Decode() {
        if (!Format()) return {};
        Pcm samples(static_cast<size_t>(info_.frames * info_.channels));
        float block[4096];
        auto next = samples.begin();
        // Asking for no more than the room left keeps the write inside `samples`; once it is full
        // the request is 0 and ends the loop. If the data stops early, the rest stays silent.
        while (const sf_count_t count =
                   sf_read_float(file_, block, std::min<sf_count_t>(std::size(block), samples.end() - next))) {
            next = std::transform(block, block + count, next, SampleFromFloat);
        }
        return samples;
    }

private:
    static Reader& Of(void* self) { return *static_cast<Reader*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes_); }
    static sf_count_t Tell(void* self) { return Of(self).position_; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Kept between 0 and the length, since `copy` in `Read` throws when its position is past
        // the end. At the end it copies 0 bytes.
        return Of(self).position_ = std::clamp<sf_count_t>(base + offset, 0, Length(self));
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        Reader& reader = Of(self);
        const auto read =
            static_cast<sf_count_t>(reader.bytes_.copy(static_cast<char*>(into), count, reader.position_));
        reader.position_ += read;
        return read;
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace

int16_t SampleFromFloat(float value) {
    // Clamped before the cast, as 1.0 scales to 32768, one more than fits, and becomes 32767; -1.0
    // fits as -32768.
    return static_cast<int16_t>(std::lrint(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
}

std::optional<SoundFormat> ProbeSound(std::string_view bytes) { return Reader(bytes).Format(); }

Pcm DecodeSound(std::string_view bytes) { return Reader(bytes).Decode(); }

WavWriter::WavWriter(const std::filesystem::path& file, int channels, int frequency) {
    SF_INFO info{.samplerate = frequency, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    file_ = sf_open(file.c_str(), SFM_WRITE, &info);
    // There is no handle to ask after a failed open, so null asks for the library's last error.
    if (!file_) throw std::runtime_error("Cannot write " + file.string() + ": " + sf_strerror(nullptr));
}

// Closing completes the sizes in the WAV header. A constructor that threw never gets here, so the
// handle is not null.
WavWriter::~WavWriter() { sf_close(file_); }

// Takes interleaved samples, and their number must be a multiple of the channels.
void WavWriter::Append(std::span<const int16_t> samples) {
    if (sf_write_short(file_, samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(std::string("Cannot write the recording: ") + sf_strerror(file_));
    }
}

}  // namespace nuvi
