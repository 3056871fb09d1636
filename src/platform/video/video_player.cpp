/*
 * Shows a clip's frames by the real clock. Play decodes the first frame at once; OnFrame then
 * hands each due frame to a background task and uploads its result on the next call.
 */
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
    Stop();
    decoder_ = std::make_unique<VideoDecoder>(clip);
    began_ = Time::RealElapsed();
    due_ = 0;
    screen_ = std::make_shared<Texture>(decoder_->Decode(0));
    Get<Image>()->sprite = Sprite::Make(screen_);
}

void VideoPlayer::Stop() {
    // The task holds a bare pointer to the decoder, so it must finish before the decoder is freed.
    if (next_.valid()) next_.wait();
    next_ = {};
    decoder_.reset();
}

void VideoPlayer::OnFrame() {
    if (!decoder_) return;
    // Taking the result also ends the task's use of the decoder before another task can start.
    if (next_.valid()) screen_->SetPixels(next_.get());
    // At 25 frames a second, 0.5 seconds gives frame 12; late calls skip pictures.
    const int frame = static_cast<int>((Time::RealElapsed() - began_) * clip->FramesPerSecond());
    if (frame >= clip->FrameCount()) return loop ? Play() : Stop();
    if (frame > due_) {
        due_ = frame;
        next_ = std::async(std::launch::async, [decoder = decoder_.get(), frame] { return decoder->Decode(frame); });
    }
    // A picture being decoded shows in the next frame, and the one after it is due at its time.
    Run::Current().WakeBy(next_.valid() ? Time::RealElapsed() : began_ + (frame + 1) / clip->FramesPerSecond());
}

}  // namespace nuvi
