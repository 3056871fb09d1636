/*
 * Builds small scenes from YAML, advances them by frames or seconds and compares what the bodies,
 * colliders, joints and queries then report with values worked out by hand. Contacts are read from
 * a component that logs its callbacks in order, so a missing, repeated or misplaced event fails a
 * test. Tests of what 2D and 3D share run once in each space; the rest belong to one space or mix
 * both.
 */
#include "platform/physics/physics.h"

#include "platform/input/pointer.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    // Filled only while `heard` is empty, so it holds the first hit only if no trigger or
    // collision event came before it.
    Collision first;

    void OnTriggerEnter(Ref<Object> other) override { heard.push_back("enter " + other->name); }
    void OnTriggerStay(Ref<Object>) override { ++stays; }
    void OnTriggerExit(Ref<Object> other) override { heard.push_back("exit " + other->name); }
    void OnCollisionEnter(const Collision& collision) override {
        if (heard.empty()) first = collision;
        heard.push_back("hit " + collision.other->name);
    }
    void OnCollisionExit(const Collision& collision) override { heard.push_back("leave " + collision.other->name); }
};

class PhysicsTest : public RunTest {
protected:
    // The scenes name Witness in their YAML, so its type is added before a test makes one.
    PhysicsTest() { types.Add<Witness>(); }
};

/// Runs each test in both spaces; in the YAML, `@` becomes "2D" or nothing.
class BothSpaces : public PhysicsTest, public testing::WithParamInterface<std::string> {
protected:
    Ref<Object> Put(std::string yaml, Ref<Object> parent = {}) {
        // Each search starts again from the front; it ends because neither parameter contains an
        // `@`.
        for (size_t at; (at = yaml.find('@')) != std::string::npos;) yaml.replace(at, 1, GetParam());
        return Make(yaml, parent);
    }
};
INSTANTIATE_TEST_SUITE_P(Physics, BothSpaces, testing::Values("2D", ""));

TEST_P(BothSpaces, TriggersFollowTransformsAndSwitchesWithoutBodies) {
    const auto mouth = Put("{name: Mouth, BoxCollider@: {trigger: true}, Witness: {}}")->Get<Witness>();
    // The tray's scale of 0.01 puts Food at x = 3 with a width of 1; the local x of 90 below
    // brings it to 0.9.
    const Ref<Object> food = Put("{name: Food, at: [300, 0], BoxCollider@: 100}", Put("{name: Tray, scale: 0.01}"));
    Frames(3);
    food->SetLocalPosition({90, 0, 0});
    Play(1);
    // A second has about 50 physics steps, and the one that reports the enter is not a stay.
    EXPECT_NEAR(mouth->stays, 49, 1);
    food->Get<Collider>()->SetEnabled(false);
    Frames(3);
    food->Get<Collider>()->SetEnabled(true);
    Frames(3);
    // Food's local x of 90 now lies at 45 in the world, so a parent's scale alone carries it out
    // of the mouth.
    food->Parent()->SetLocalScale(0.5f);
    food->SetLocalScale(0.01f);
    Frames(3);
    EXPECT_THAT(mouth->heard, ElementsAre("enter Food", "exit Food", "enter Food", "exit Food"));
}

// A piece of a round that was swept away stays there until the end of the frame, and must not end the next round.
TEST_P(BothSpaces, WhatIsDestroyedWithItsParentMeetsNothingMore) {
    const auto mouth = Put("{name: Mouth, BoxCollider@: {trigger: true}, Witness: {}}")->Get<Witness>();
    const Ref<Object> tray = Put("{name: Tray, at: [3, 0]}");
    Put("{name: Food, BoxCollider@: 1}", tray);
    Frames(2);
    tray->SetPosition({0, 0, 0});
    tray->Destroy();
    Frames(2);
    EXPECT_THAT(mouth->heard, testing::IsEmpty());
}

TEST_P(BothSpaces, ABodyLandsRestsAndJumpsByAForceOfOneStep) {
    Put("{name: Floor, at: [0, -0.5], BoxCollider@: {size: [9, 1]}}");
    // Ghost hangs in the path of the fall; were its layer not ignored, Witness would hear it
    // before the floor.
    Put("{name: Ghost, at: [0, 1.5], layer: Ghost, BoxCollider@: 0.5}");
    const Ref<Object> box = Put(
        "{name: Box, at: [0, 3], RigidBody@: {mass: 2}, Witness: {}, children: [{name: Part, BoxCollider@: {ignores: "
        "Ghost}}]}");
    Play(2);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    EXPECT_THAT(box->Get<Witness>()->heard, ElementsAre("hit Floor"));
    EXPECT_NEAR(box->Get<Witness>()->first.normal.y, 1, 0.01f);
    // A fall from 3 to 0.5 gives sqrt(2 * 9.81 * 2.5), about 7; it is positive although the box
    // moves down.
    EXPECT_NEAR(box->Get<Witness>()->first.relativeVelocity.y, 7, 0.4f);

    // The force acts for one step of 0.02 s: 500 * 0.02 / 2 kg gives 5 units a second, which peaks
    // after about 0.51 s.
    box->Get<Body>()->AddForce({0, 500, 0});
    Play(0.5f);
    EXPECT_NEAR(box->Position().y, 0.5f + 5 * 5 / (2 * 9.81f), 0.08f);
    EXPECT_EQ(box->Get<Witness>()->heard.back(), "leave Floor");

    box->Get<Body>()->SetKinematic(true);
    box->SetPosition({2, 4, 0});
    Play(0.5f);
    EXPECT_LT(glm::distance(box->Position(), Vec3(2, 4, 0)), 1e-3f);
}

TEST_P(BothSpaces, MotionIsEvenFromFrameToFrameAndKeepsItsLocks) {
    Put("{name: Wind, Gravity: {pull: [0, 50]}}");
    const Ref<Object> puck = Put("{name: Puck, RigidBody@: {velocity: [6, 0], lockMove: [0, 1]}, BoxCollider@: 1}");
    Frames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = puck->Position().x;
        Frames();
        // At 6 units a second a frame of 1/60 s covers 0.1, but a step of 0.02 s covers 0.12, so
        // showing bare step positions would make the motion uneven.
        EXPECT_NEAR(puck->Position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_EQ(puck->Position().y, 0);
}

TEST_F(PhysicsTest, ARopeAndAHingeHoldUntilLetGo) {
    const Ref<Object> bob = Make("{name: Bob, at: [3, 0], RigidBody2D: {}, CircleCollider2D: 0.2}");
    const auto rope = Make("{name: Hook, DistanceJoint2D: {rope: true}}")->Get<DistanceJoint2D>();
    const Ref<Object> sign =
        Make("{name: Sign, at: [20, 0], RigidBody2D: {}, BoxCollider2D: 1, HingeJoint2D: {anchor: [-1, 0]}}");
    rope->connected = bob->Get<RigidBody2D>();
    Play(0.9f);
    EXPECT_NEAR(glm::length(bob->Position()), 3, 0.03f);
    EXPECT_LT(bob->Position().y, -2.5f);
    // The anchor of -1 puts the pivot at x = 19, and with nothing connected it stays fixed in the
    // world.
    EXPECT_NEAR(glm::distance(sign->Position(), Vec3(19, 0, 0)), 1, 0.03f);
    EXPECT_LT(sign->Position().y, -0.1f);
    rope->connected = nullptr;
    Play(0.5f);
    EXPECT_GT(glm::length(bob->Position()), 4);
}

TEST_F(PhysicsTest, QueriesSeeShapesAsTheyAreNow) {
    const Ref<Object> ball = Make("{name: Ball, at: [0, 0, 5], scale: 2, SphereCollider: 0.5}");
    Make("{name: Wall, at: [0, 0, 9], layer: Wall, BoxCollider: 2}");
    EXPECT_FLOAT_EQ(Physics::Raycast({}).value().distance, 4);
    EXPECT_EQ(Physics::Raycast({}, 20, LayerMask::Of(Layer{"Wall"})).value().object->name, "Wall");
    // No frame runs before the next query. Scale doubles the offset, so the ball spans x from 1 to
    // 3 and the ray misses it, while its limit of 7 ends before the wall's face at z = 8.
    ball->Get<SphereCollider>()->center.x = 1;
    EXPECT_FALSE(Physics::Raycast({}, 7));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 2).size(), 2u);

    Make("{name: L, PolygonCollider2D: {points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}}");
    EXPECT_TRUE(Physics::OverlapPoint2D({0.5f, 1.5f}));
    EXPECT_FALSE(Physics::OverlapPoint2D({1.5f, 1.5f}));
    // The ray drops into the notch and meets y = 1; the distance is in world units although the
    // direction has length 2.
    EXPECT_FLOAT_EQ(Physics::Raycast2D({1.5f, 5}, {0, -2}).value().distance, 4);
}

TEST_F(PhysicsTest, AMeshHoldsBodiesAndGivesTextureCoordinates) {
    Make("{name: Page, MeshCollider: {}, MeshRenderer: {shapes: [{plane: [4, 4]}]}}");
    // On a plane 4 wide about the origin, x = 1 gives (1 + 2) / 4.
    EXPECT_NEAR(Physics::Raycast({{1, 5, 0}, -kUp}).value().uv.x, 0.75f, 1e-3f);
    const Ref<Object> ball = Make("{name: Ball, at: [0, 2], RigidBody: {}, SphereCollider: 0.5}");
    Play(2);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, APressGoesToTheForemostColliderThatACameraSees) {
    Make("{name: Camera, at: [0, 0, -10], Camera: {layers: [all, -Hidden]}}");
    const auto picked = [] { return Use<Input>().Pick(Screen::Size() / 2.0f)->name; };
    Make("{name: Room, BoxCollider2D: 9}");
    Make("{name: Hidden, layer: Hidden, at: [0, 0, -5], BoxCollider2D: 1}");
    // Glass and Hidden stay in front of all that follows, so every later pick also shows that they
    // are passed over.
    Make("{name: Glass, at: [0, 0, -5], BoxCollider2D: {touchable: false}}");
    EXPECT_EQ(picked(), "Room");
    Make("{name: Small, CircleCollider2D: 1}");
    EXPECT_EQ(picked(), "Small");
    // Priority decides at equal depth, here over the smaller collider; Near then wins without any,
    // by depth.
    Make("{name: Urgent, BoxCollider2D: {size: 5, priority: 1}}");
    EXPECT_EQ(picked(), "Urgent");
    Make("{name: Near, at: [0, 0, -1], BoxCollider2D: 9}");
    EXPECT_EQ(picked(), "Near");
    // Its centre lies behind Near, but its radius of 2 brings its surface to z = -2, in front of
    // it.
    Make("{name: Solid, SphereCollider: 2}");
    EXPECT_EQ(picked(), "Solid");
}

}  // namespace
}  // namespace nuvi
