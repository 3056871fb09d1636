#pragma once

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
    void Stop() { decoder_.reset(); }
    bool IsPlaying() const { return decoder_ != nullptr; }

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> screen_;
    double began_ = 0;
};

}  // namespace nuvi
