/*
 * Builds small objects from inline descriptions and plays set stretches of time to check delayed
 * showing, calls and animations.
 */
#include "support/test_run.h"

namespace nuvi {
namespace {

using SceneUtilities = RunTest;

TEST_F(SceneUtilities, AListAppearsInTurnAtItsTrueSizeEachTime) {
    for (const std::string way : {"EndScale: 2", "AnimatorUse: true, AnimatorForAll: {0: scale 0, 0.2: rest}"}) {
        const Ref<Object> list = Make("{name: List, TweenManipulation: {ListOfTweens: [A, B, C], Delay: 1, " + way +
                                      "}, children: [{name: A, scale: 2}, {name: B, scale: 2}, {name: C, scale: 2}]}");
        // The second showing would fail if hiding left the members at full size, or if their size
        // were read while they stood at 0.
        for (int showing = 0; showing < 2; ++showing) {
            list->SetActive(true);
            Play(0.95f);
            EXPECT_EQ(list->Find("A")->LocalScale(), Vec3(2)) << way;
            EXPECT_EQ(list->Find("B")->LocalScale(), Vec3(0)) << way;
            Play(3);
            EXPECT_EQ(list->Find("B")->LocalScale(), Vec3(2)) << way;
            list->SetActive(false);
        }
    }
}

TEST_F(SceneUtilities, ADelayedCallIsDroppedWhenItsObjectIsHidden) {
    const Ref<Object> box = Make("{name: Box, DelayCall: {CallDelay: Lid.Object.Toggle}, children: [{name: Lid}]}");
    box->SetActive(false);
    Play(1);
    EXPECT_TRUE(box->Find("Lid")->ActiveSelf());
    box->SetActive(true);
    Play(1);
    EXPECT_FALSE(box->Find("Lid")->ActiveSelf());
}

TEST_F(SceneUtilities, ADelayedAnimationWaitsInItsFirstPose) {
    const Ref<Object> row = Make("{name: Row, DelayAnimator: 0.5, Animator: {controller: {0: scale 0, 0.2: rest}}}");
    Play(0.4f);
    // After 0.4 s the wait of 0.5 s still holds the row at scale 0, the first key; 0.9 s is past
    // the wait and the 0.2 s of motion.
    EXPECT_EQ(row->LocalScale(), Vec3(0));
    Play(0.5f);
    EXPECT_EQ(row->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace nuvi
