/*
 * Encodes pictures with libtheora and packs them into an Ogg stream in memory. The constructor
 * writes the headers, Add converts and encodes one frame at a time, and Put appends each finished
 * packet to the bytes. The final Add must be told that it is the last, because that marks the end
 * of the stream.
 */
#include "bake/video/theora_writer.h"

#include <array>

namespace nuvi::bake {

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_444;
    info.quality = 50;
    encoder_ = th_encode_alloc(&info);
    if (!encoder_) throw std::runtime_error("a video's sides must be multiples of 16");

    ogg_stream_init(&stream_, 1);
    th_comment comment;
    th_comment_init(&comment);
    // The encoder wants all its header packets fetched before the first frame goes in.
    for (ogg_packet packet; th_encode_flushheader(encoder_, &comment, &packet) > 0;) Put(packet);
}

TheoraWriter::~TheoraWriter() {
    ogg_stream_clear(&stream_);
    th_encode_free(encoder_);
}

void TheoraWriter::Add(const Image& frame, bool isLast) {
    std::array<std::vector<uint8_t>, 3> planes;
    for (const auto [r, g, b, a] : frame.pixels) {
        // Brightness runs from 16 for black to 235 for white: (220 * 255 + 128) / 256 is 219, plus
        // 16. Alpha is ignored.
        planes[0].push_back(16 + (66 * r + 129 * g + 25 * b + 128) / 256);
        // 32896 is 128 * 256 + 128: it centres the colour on 128, rounds, and keeps the sum
        // positive. For any grey the three weights cancel and leave 128.
        planes[1].push_back((32896 - 38 * r - 74 * g + 112 * b) / 256);
        planes[2].push_back((32896 + 112 * r - 94 * g - 18 * b) / 256);
    }
    th_ycbcr_buffer buffer;
    for (int k = 0; k < 3; ++k) buffer[k] = {frame.width, frame.height, frame.width, planes[k].data()};
    if (th_encode_ycbcr_in(encoder_, buffer) != 0) throw std::runtime_error("a frame could not be encoded");
    for (ogg_packet packet; th_encode_packetout(encoder_, isLast, &packet) > 0;) Put(packet);
}

void TheoraWriter::Put(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    // Flushing closes a page after every packet, which also puts the first header on a page of its
    // own, as Ogg requires. The page's memory belongs to the stream, so it is copied at once.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace nuvi::bake
