/*
 * Splits an Ogg file into its packets once, keeps them in memory, and decodes them with Theora
 * into bitmaps. The clip holds the packets and the frame rate; a decoder shares ownership of the
 * clip and keeps its own Theora state, so that several decoders can go through one clip
 * independently. The first three packets are headers, which the decoder reads on construction, and
 * each later packet is one frame.
 */
#include "platform/video/video_clip.h"

#include <theora/theoradec.h>

#include <cstring>

#include "platform/assets/content.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

constexpr int kHeaderPackets = 3;

std::vector<std::string> SplitPackets(const std::string& file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The extra byte keeps the requested size above zero when the file is empty.
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(file) + 1), file.data(), file.size());
    ogg_sync_wrote(&sync, std::ssize(file));
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    std::vector<std::string> packets;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
        // The stream accepts only pages with its own serial number, so it takes over the one on
        // the opening page.
        if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
            // The bytes are copied because libogg owns the packet's memory and reuses it.
            packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

// The packet points into the string without copying it, so `packets` must outlive its use.
ogg_packet PacketAt(const std::vector<std::string>& packets, int index) {
    const std::string& bytes = packets.at(index);
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    return {.packet = data, .bytes = std::ssize(bytes), .b_o_s = index == 0, .granulepos = -1, .packetno = index};
}

uint8_t Byte(int fixedPoint) { return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255)); }

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& name) {
    auto clip = std::make_shared<VideoClip>();
    // A file that cannot be read gives no packets, and the decoder made on the next line then
    // throws.
    clip->packets_ = SplitPackets(ReadFile(Content::Require("video/" + name + ".ogv")).value_or(""));
    clip->framesPerSecond_ = VideoDecoder(clip).FramesPerSecond();
    return clip;
}

int VideoClip::FrameCount() const { return static_cast<int>(packets_.size()) - kHeaderPackets; }

struct VideoDecoder::State {
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;

    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }
};

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip)
    : clip_(std::move(clip)), state_(std::make_unique<State>()) {
    th_info_init(&state_->info);
    // With no frame after the headers the loop is skipped, the decoder has no setup, and the check
    // below throws.
    for (int i = 0; i < kHeaderPackets && clip_->FrameCount() > 0; ++i) {
        ogg_packet packet = PacketAt(clip_->packets_, i);
        th_decode_headerin(&state_->info, &state_->comment, &state_->setup, &packet);
    }
    state_->decoder = th_decode_alloc(&state_->info, state_->setup);
    // Decode reads all three planes with the same x and y, which works only when colour is stored
    // at full resolution.
    if (!state_->decoder || state_->info.pixel_fmt != TH_PF_444)
        throw std::runtime_error("the video cannot be decoded");
}

VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::FramesPerSecond() const {
    return static_cast<float>(state_->info.fps_numerator) / static_cast<float>(state_->info.fps_denominator);
}

// Frames build on earlier ones, so each packet up to the asked frame is decoded in turn. From -1,
// asking for frame 2 feeds packets 3, 4 and 5. A frame already passed gives the latest picture
// again.
Bitmap VideoDecoder::Decode(int frame) {
    while (frame_ < frame) {
        const ogg_packet packet = PacketAt(clip_->packets_, kHeaderPackets + ++frame_);
        th_decode_packetin(state_->decoder, &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state_->decoder, planes);
    Bitmap picture(planes[0].width, planes[0].height);
    for (int y = 0; y < picture.height; ++y) {
        const auto row = [&](int plane) {
            // Rows are flipped: with a height of 480, picture row 0 reads plane row 479.
            return planes[plane].data + static_cast<ptrdiff_t>(picture.height - 1 - y) * planes[plane].stride;
        };
        const unsigned char *luma = row(0), *blue = row(1), *red = row(2);
        for (int x = 0; x < picture.width; ++x) {
            // Video-range colour in 8-bit fixed point, where 128 rounds to nearest. Without
            // colour, luma 16 gives 128 >> 8 = 0, and luma 235 gives 65390 >> 8 = 255.
            const int l = 298 * (luma[x] - 16) + 128, b = blue[x] - 128, r = red[x] - 128;
            picture.At(x, y) = {Byte(l + 409 * r), Byte(l - 100 * b - 208 * r), Byte(l + 516 * b), 255};
        }
    }
    return picture;
}

}  // namespace nuvi
