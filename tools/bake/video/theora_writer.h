#pragma once

#include <theora/theoraenc.h>

#include <string>

#include "bake/picture/image.h"

namespace nuvi::bake {

/// Encodes pictures into an Ogg stream, with colour at full resolution.
class TheoraWriter {
public:
    /// Both sides are multiples of 16.
    TheoraWriter(int width, int height, int framesPerSecond);
    TheoraWriter(const TheoraWriter&) = delete;
    ~TheoraWriter();

    void Add(const Image& frame, bool isLast);
    /// The file, once the last frame is in.
    const std::string& Bytes() const { return bytes_; }

private:
    void Put(ogg_packet& packet);

    th_enc_ctx* encoder_ = nullptr;
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace nuvi::bake
