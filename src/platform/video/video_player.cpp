#include "platform/video/video_player.h"

#include "platform/scene/run.h"
#include "platform/ui/image.h"

namespace nuvi {

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    NUVI_FIELDS(schema, clip, loop);
    NUVI_OPERATIONS(schema, Play, Stop);
}

void VideoPlayer::Play() {
    if (!clip) return;
    decoder_ = std::make_unique<VideoDecoder>(clip);
    began_ = Time::RealElapsed();
    screen_ = std::make_shared<Texture>(decoder_->Decode(0));
    Get<Image>()->sprite = Sprite::Make(screen_);
}

void VideoPlayer::OnFrame() {
    if (!decoder_) return;
    const int frame = static_cast<int>((Time::RealElapsed() - began_) * clip->FramesPerSecond());
    if (frame >= clip->FrameCount()) return loop ? Play() : Stop();
    if (frame > decoder_->Frame()) screen_->SetPixels(decoder_->Decode(frame));
}

}  // namespace nuvi
