#pragma once

#include <future>

#include "platform/assets/assets.h"
#include "platform/render/texture.h"
#include "platform/video/video_clip.h"

namespace nuvi {

/// Plays a clip, in real time, on its object's `Image`.
class VideoPlayer : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    Asset<VideoClip> clip;
    bool loop = false;

    /// From the beginning.
    void Play();
    /// The last picture stays.
    void Stop();
    bool IsPlaying() const { return decoder_ != nullptr; }

    /// A picture is decoded on another thread, and shows on the frame after the one in which it came due.
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    std::unique_ptr<VideoDecoder> decoder_;
    /// The picture that came due last, being decoded; meanwhile only its thread uses the decoder. It stands after the
    /// decoder, so that it is done before the decoder goes.
    std::future<Bitmap> next_;
    int due_ = 0;
    std::shared_ptr<Texture> screen_;
    double began_ = 0;
};

}  // namespace nuvi
