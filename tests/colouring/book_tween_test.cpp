/*
 * Plays tweens for set lengths of time and checks what they leave behind: the last value, the
 * order of the completion callbacks, or whether a waiting coroutine still runs. A tween built here
 * does nothing until Play is called on it or PlayThrough waits for it, and the callbacks write to
 * locals of the test by reference.
 */
#include "colouring/tween/tween.h"

#include "support/test_run.h"

namespace nuvi {
namespace {

using SimpleTween::LoopType;
using SimpleTween::Tween;
using BookTweenTest = RunTest;

TEST_F(BookTweenTest, ALoopCountIsDoubledAndTimeScaleDoesNotCount) {
    Time::SetScale(0);
    float value = -1;
    bool complete = false;
    Tween::DOFloat(0, 1, 0.5f, [&](float now) { value = now; })
        ->SetLoop(1, LoopType::Yoyo)
        ->OnComplete([&] { complete = true; })
        ->Play();
    // Each pass takes 0.5 s, so 0.8 s is 0.3 s into the way back; by 1.2 s both passes are over
    // and the value rests at 0.
    Play(0.8f);
    EXPECT_FALSE(complete);
    EXPECT_NEAR(value, 0.45f, 0.1f);
    Play(0.4f);
    EXPECT_TRUE(complete);
    EXPECT_EQ(value, 0);
}

TEST_F(BookTweenTest, ASequenceGoesInTurnAndAGroupEndsWithItsLast) {
    std::string order;
    const auto note = [&](char mark, float seconds) {
        return Tween::DOFloat(0, 1, seconds, [](float) {})->OnComplete([&order, mark] { order += mark; });
    };
    Tween::Sequence()->Append(note('a', 0.3f))->Append(note('b', 0.1f))->OnComplete([&] { order += 'S'; })->Play();
    Tween::Spawn()->Append(note('c', 0.8f))->Append(note('d', 0.1f))->OnComplete([&] { order += 'G'; })->Play();
    Play(1);
    // In the sequence a ends at 0.3 s and b at 0.4 s, then S; in the group d ends at 0.1 s and c
    // at 0.8 s, then G.
    EXPECT_EQ(order, "dabScG");
}

TEST_F(BookTweenTest, KillingATweenReleasesWhoeverWaits) {
    const Ref<Object> thing = Make("{name: Thing, LockIcon: {}}");
    Component& waiter = *thing->Components().front();
    const SequenceId wait = waiter.Start(SimpleTween::PlayThrough(Tween::DOScale(thing, 2, 60)));
    Frames(3);
    EXPECT_TRUE(waiter.IsRunning(wait));
    Tween::Kill(thing);
    Frames(2);
    EXPECT_FALSE(waiter.IsRunning(wait));
    // 13! is 6227020800, too large for 32 bits; less 4294967296 it is 1932053504, the wrapped
    // product expected here.
    EXPECT_EQ(SimpleTween::TweenUtil::Factorial(13), 1932053504.0f);
}

TEST_F(BookTweenTest, AGoneTargetEndsItsTweenAndKillingByTargetSparesTheMembersOfASequence) {
    const Ref<Object> closing = Make("{name: Closing}");
    int completed = 0;
    Tween::DOScale(closing, 2, 1)->SetDelay(0.5f)->OnComplete([&] { ++completed; })->Play();
    Frames(2);
    // With its delay the tween needs 1.5 s, so a completion after these few frames comes from the
    // loss of the target.
    closing->Destroy();
    Frames(2);
    EXPECT_EQ(completed, 1);

    const Ref<Object> pressed = Make("{name: Pressed}");
    Tween::Sequence()->Append(Tween::DOScale(pressed, 2, 0.3f))->Play();
    Tween::Kill(pressed);
    Play(0.5f);
    EXPECT_EQ(pressed->LocalScale(), Vec3(2));
}

TEST_F(BookTweenTest, APauseMovesTheEndOnAndKillingAllMayStillComplete) {
    float value = 0;
    int completed = 0;
    const auto tween = Tween::DOFloat(0, 1, 1, [&](float now) { value = now; })->OnComplete([&] { ++completed; });
    tween->Play();
    Play(0.5f);
    tween->Pause();
    Play(3);
    EXPECT_NEAR(value, 0.5f, 0.05f);
    tween->Resume();
    // Paused time does not count: 0.5 s and 0.4 s make 0.9 s of 1 s, and the next 0.2 s passes the
    // end.
    Play(0.4f);
    EXPECT_EQ(completed, 0);
    Play(0.2f);
    EXPECT_EQ(completed, 1);

    for (const bool complete : {false, true}) {
        Tween::DOFloat(0, 1, 10, [](float) {})->OnComplete([&] { ++completed; })->Play();
        Tween::KillAll(complete);
        Play(0.5f);
    }
    // One completion is from the tween above, the other from KillAll(true); KillAll(false) adds
    // none.
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace nuvi
