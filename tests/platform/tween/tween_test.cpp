/*
 * Plays tweens through simulated time and compares the object's position or scale with values
 * worked out by hand. The fixture's object starts at the origin with scale 1, and `countEnd` shows
 * how often an end was reported.
 */
#include "platform/tween/tween.h"

#include "support/test_run.h"

namespace nuvi {
namespace {

struct TweenTest : RunTest {
    Ref<Object> thing = Object::Create("Thing");
    int ends = 0;
    std::function<void()> countEnd = [this] { ++ends; };
};

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndEndsExactly) {
    tween::Move(thing, Axis::X, 4, 1).Delay(0.5f).Then(countEnd);
    Play(0.25f);
    // Still inside the delay. The tween starts at 0.5 s from x = 2, so at 1 s it is halfway to 4,
    // at 3.
    thing->SetPosition({2, 7, 0});
    Play(0.75f);
    EXPECT_NEAR(thing->Position().x, 3, 0.01);
    Play(1);
    EXPECT_EQ(thing->Position(), Vec3(4, 7, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween::IsTweening(thing));
}

TEST_F(TweenTest, PingPongReturnsAndOnlyRealTimeRunsWhileTheGameIsPaused) {
    Time::SetScale(0);
    tween::Scale(thing, 3, 0.5f).PingPong(2).RealTime().Then(countEnd);
    tween::MoveLocal(thing, {1, 1, 1}, 0.1f);
    // Two round trips are four legs of 0.5 s: at 1.75 s the last is half done, between 3 and 1.
    Play(1.75f);
    EXPECT_NEAR(thing->LocalScale().x, 2, 0.01);
    Play(0.5f);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
    EXPECT_EQ(thing->Position(), Vec3(0));
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, CancelledPausedAndOrphanedTweensNeverEnd) {
    const Ref<Object> doomed = Object::Create("Doomed");
    tween::DelayedCall(doomed, 0.2f, countEnd);
    doomed->Destroy();
    tween::DelayedCall(thing, 0.1f, [&] {
        // Also stops the call queued below, which is due at the same moment. The new one is
        // paused, so it counts as tweening but waits for Resume.
        tween::CancelAll();
        tween::DelayedCall(thing, 0.1f, countEnd).Pause();
    });
    tween::DelayedCall(thing, 0.1f, countEnd);
    Play(1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(tween::IsTweening(thing));
    tween::Resume(thing);
    Play(0.2f);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, QuickPunchesLeaveTheSizeAsItWas) {
    for (int tap = 0; tap < 5; ++tap) {
        tween::Punch(thing, 1.2f, 0.6f);
        Frames(4);
        // The previous punch is still under way, yet the peak stays 1.2 instead of multiplying
        // with each tap.
        EXPECT_NEAR(thing->LocalScale().x, 1.2f, 0.01);
    }
    Play(1);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace nuvi
