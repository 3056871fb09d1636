#pragma once

#include <memory>

#include "platform/render/bitmap.h"

namespace nuvi {

/// A baked Theora clip, held in memory as it is in its file.
class VideoClip {
public:
    static std::shared_ptr<VideoClip> Load(const std::string& name);

    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / framesPerSecond_; }
    int FrameCount() const;
    float FramesPerSecond() const { return framesPerSecond_; }

private:
    friend class VideoDecoder;

    std::vector<std::string> packets_;
    float framesPerSecond_ = 1;
};

/// Goes through a clip's frames, forward only.
class VideoDecoder {
public:
    /// Throws when the clip is not one that the bake made.
    explicit VideoDecoder(std::shared_ptr<const VideoClip> clip);
    ~VideoDecoder();

    float FramesPerSecond() const;
    /// The frame last decoded; -1 at first.
    int Frame() const { return frame_; }
    Bitmap Decode(int frame);

private:
    struct State;

    std::shared_ptr<const VideoClip> clip_;
    std::unique_ptr<State> state_;
    int frame_ = -1;
};

}  // namespace nuvi
