#include "platform/assets/assets.h"
#include "platform/video/video_clip.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using VideoTest = RunTest;

TEST_F(VideoTest, ABakedClipDecodesUprightAndMoves) {
    const auto clip = LoadAsset<VideoClip>("dance");
    EXPECT_FLOAT_EQ(clip->Length(), 6);
    VideoDecoder decoder(clip);
    const Bitmap first = decoder.Decode(0);
    const Rgba sky = first.Sample({0.02f, 0.98f});
    const Rgba grass = first.Sample({0.02f, 0.02f});
    EXPECT_GT(sky.b, sky.r + 60);
    EXPECT_GT(grass.g, grass.b + 60);
    EXPECT_FALSE(decoder.Decode(clip->FrameCount() - 1) == first);
}

}  // namespace
}  // namespace nuvi
