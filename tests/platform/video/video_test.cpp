#include "platform/assets/assets.h"
#include "platform/ui/image.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_player.h"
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

/// Each picture is decoded on another thread and shows a game frame after it came due: the screen goes through the
/// clip's pictures in order, and once the clip ends its last picture stays.
TEST_F(VideoTest, APlayerShowsTheClipsPicturesInOrderAndKeepsTheLast) {
    const auto clip = LoadAsset<VideoClip>("dance");
    const Ref<VideoPlayer> player = Make("{Image: {}, VideoPlayer: {clip: dance}}")->Get<VideoPlayer>();
    player->Play();
    const auto shown = [&] { return player->Get<Image>()->sprite->texture->Pixels(); };
    VideoDecoder decoder(clip);
    Bitmap expected = decoder.Decode(0);
    int changes = 0;
    while (player->IsPlaying()) {
        Frames(1);
        if (shown() == expected) continue;
        while (decoder.Frame() < clip->FrameCount() - 1 && !(shown() == expected))
            expected = decoder.Decode(decoder.Frame() + 1);
        ASSERT_TRUE(shown() == expected) << "after clip frame " << decoder.Frame();
        ++changes;
    }
    EXPECT_EQ(decoder.Frame(), clip->FrameCount() - 1);
    EXPECT_GE(changes, clip->FrameCount() - 2) << "60 game frames a second show every picture of the clip";
    Frames(5);
    EXPECT_TRUE(shown() == expected);
}

}  // namespace
}  // namespace nuvi
