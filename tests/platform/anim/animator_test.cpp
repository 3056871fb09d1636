/*
 * Checks animation controllers written as short YAML texts, from poses and state changes to
 * layers, includes and error messages. Build writes a text to a content file and makes a small
 * puppet that plays it; the tests then let time run and read the puppet's bones, fields and
 * recorded calls. The springs at the end need no controller and are made directly.
 */
#include "platform/anim/animator.h"

#include "support/test_run.h"

namespace nuvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The target for keys that reach past the transform: color and mood can be animated, and Note can
// be called by an event. The notes list is left out of the schema and just records the calls in
// order.
struct Puppet : Component {
    static void Describe(Schema<Puppet>& schema) {
        NUVI_FIELDS(schema, color, mood);
        NUVI_OPERATIONS(schema, Note);
    }
    void Note(int number) { notes.push_back(number); }

    Color color = kWhite;
    std::string mood = "calm";
    std::vector<int> notes;
};

struct AnimatorTest : RunTest {
    // The type must be known before Build, whose scene text names it.
    AnimatorTest() { types.Add<Puppet>(); }

    void Build(const std::string& controller) {
        // A fresh name for each build, because a controller once read stays loaded and the same
        // name could bring back the earlier one.
        const std::string name = fmt::format("test{}", ++built);
        WriteContent("anim/" + name + ".yaml", controller);
        // The rest pose is deliberately uneven, with x at 5 and scale 2, so a pose that replaced
        // it instead of building on it would give other numbers.
        root = Make("{name: Root, at: [5, 0], scale: 2, Puppet: {}, Animator: {controller: " + name +
                    "}, children: [{name: ArmL}, {name: ArmR}, "
                    "{name: Mouth, children: [{name: Shut}, {name: Smile, active: false}]}]}");
        animator = root->Get<Animator>();
    }
    float Turn(const char* bone) const { return root->Find(bone)->LocalEuler().z; }

    int built = 0;
    Ref<Object> root;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PosesStackOnTheRestPoseAndAreLeftBehindWithTheState) {
    Build(R"(
poses: {up: Arm*.rot 40, lean: x 1 + ArmL.rot 10}
states:
  Cheer:
    1: up*0.5 + ~lean, scale 1.5, alpha 0, Mouth.pick Smile, mood glad, linear
    2: hold
    next: Idle fade 1
  Idle: rest
)");
    Play(0.5f);
    // Halfway to the key: scale 1.5 multiplies the rest scale of 2 to 3, and the middle of 2 and 3
    // is 2.5. The pick does not blend and has not switched yet.
    EXPECT_NEAR(root->LocalScale().x, 2.5f, 0.01);
    EXPECT_TRUE(root->Find("Shut")->IsActive());
    Play(1);
    EXPECT_EQ(root->Position().x, 4);
    EXPECT_EQ(Turn("ArmL"), 20);
    // Half of up turns ArmL by 20 and ArmR by -20. The mirrored lean moves x from 5 to 4 and turns
    // ArmR by another -10, leaving ArmL at 20.
    EXPECT_EQ(Turn("ArmR"), -30);
    EXPECT_EQ(root->Get<Puppet>()->color, Color(1, 1, 1, 0));
    EXPECT_EQ(root->Get<Puppet>()->mood, "glad");
    EXPECT_TRUE(root->Find("Smile")->IsActive() && !root->Find("Shut")->IsActive());
    Play(1);
    // Cheer ends at 2 seconds and fades for 1, so at 2.5 ArmL is halfway from 20 back to 0.
    EXPECT_NEAR(Turn("ArmL"), 10, 0.1);
    Play(1);
    EXPECT_EQ(root->Position().x, 5);
    EXPECT_EQ(root->LocalScale(), Vec3(2));
    EXPECT_EQ(root->Get<Puppet>()->mood, "calm");
    EXPECT_TRUE(root->Find("Shut")->IsActive() && !root->Find("Smile")->IsActive());
}

TEST_F(AnimatorTest, OneLongFrameRunsEveryEventAcrossStatesAndLaps) {
    Build(R"(
verbs: {note: Puppet.Note}
states:
  A: {0: note 1, 0.1: note 2, next: B}
  B: {loop: 0.2, 0.1: note 3, to: C at 3}
  C: {0: call Puppet.Note 4}
)");
    // A lasts 0.1 seconds and three laps of B take 0.6, so one frame stretched a hundredfold
    // passes through everything up to C's first event.
    Time::SetScale(100);
    Frames(1);
    EXPECT_THAT(root->Get<Puppet>()->notes, ElementsAre(1, 2, 3, 3, 3, 4));
}

TEST_F(AnimatorTest, IncludedFilesAddStatesThatConditionsReach) {
    WriteContent("anim/more/joy.yaml", "states: {Joy: {from: any if Go and Kind >= 2, length: 0.5, next: Idle}}");
    Build("{include: more/*, parameters: {Go: trigger, Kind: 0}, states: {Idle: rest}}");
    EXPECT_THAT(animator->Controller()->StateNames(), ElementsAre("Idle", "Joy"));
    // Kind is still 0, so the condition fails. The trigger has to stay set, since raising Kind
    // alone brings Joy on afterwards.
    animator->SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetInt("Kind", 2);
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Joy");
    Play(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

// A file that overrides an included state may keep that state's keys and lay its own on top.
TEST_F(AnimatorTest, AStateLikeTheOneItOverridesKeepsItsKeys) {
    WriteContent("anim/base/wave.yaml", "states: {Wave: {0.2: ArmL.rot 30, 0.4: call Puppet.Note 1}}");
    Build("{include: base/wave, states: {Wave: {like: Wave, also: {0.3: call Puppet.Note 2}}}}");
    animator->Play("Wave");
    Play(0.2f);
    EXPECT_NEAR(Turn("ArmL"), 30, 1);
    Play(0.3f);
    // The added key at 0.3 falls before the inherited one at 0.4, hence 2 and then 1.
    EXPECT_THAT(root->Get<Puppet>()->notes, ElementsAre(2, 1));
}

// The house is built again after every mini-game; its controllers are not read again each time.
TEST_F(AnimatorTest, AControllerReadFromItsFileOutlivesWhatPlayedIt) {
    Build("{states: {Idle: rest}}");
    // A weak pointer, so that the test itself does not keep the controller alive.
    const std::weak_ptr<AnimatorController> read = animator->Controller();
    root->Destroy();
    Frames();
    Assets::UnloadUnused();
    EXPECT_FALSE(read.expired());
}

TEST_F(AnimatorTest, LayersOverrideAddAndBlend) {
    Build(R"(
parameters: {X: 0.5, Y: 0.25}
states: {Idle: ArmL.rot 10 + ArmR.rot 10, Sleep: {without: Breath}}
layers:
  Breath: {additive: true, states: {In: ArmL.rot 1}}
  1: {weight: 0, states: {Look: {blend: {X Y: {0: {0: rest}, 1: {0: ArmL.rot 40, 1: ArmL.rot 120}}}}}}
)");
    animator->SetLayerWeight(1, 0.5f);
    Frames(1);
    // The blend gives 60 at X 1, a quarter of the way from 40 to 120, and half of that, 30, at X
    // 0.5. Laid over Idle's 10 at weight 0.5 this makes 20, and Breath adds 1. ArmR is not keyed
    // by either layer and keeps 10.
    EXPECT_EQ(Turn("ArmL"), 21);
    EXPECT_EQ(Turn("ArmR"), 10);
    animator->SetLayerWeight(1, 0);
    animator->Play("Sleep");
    Frames(1);
    EXPECT_EQ(Turn("ArmL"), 0);
}

TEST_F(AnimatorTest, APanelHiddenAtScaleZeroOpensToItsFullSizeAgain) {
    Build("states: {Enter: {0: scale 0, 0.2: rest}, Exit: {0.2: scale 0}}");
    Play(0.5f);
    animator->Play("Exit");
    Play(0.5f);
    // Hidden while its scale is 0: if the rest pose were taken anew on showing, the panel would
    // open to nothing instead of 2.
    root->SetActive(false);
    Frames(1);
    root->SetActive(true);
    Play(0.5f);
    EXPECT_EQ(root->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, FaultsNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"1: hapy", "unknown pose 'hapy'"},    {"1: Leg.rot 4", "no bone 'Leg'"},
        {"1: ArmL.glow 4", "no property"},     {"1: Mouth.pick Grin", "no child 'Grin'"},
        {"1: call Puppet.Dance", "Dance"},     {"next: Nowhere", "unknown state"},
        {"to: A if Hot", "unknown parameter"}, {"wigle: rot 3", "unknown key"},
        {"wiggle: rot 3", "within its state"}};
    for (const auto& [line, message] : cases) {
        // The faulty text is the third line of the file, after states and A, which is why the
        // message must contain .yaml:3.
        EXPECT_THAT([&] { Build("states:\n  A:\n    " + line); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:3"), HasSubstr(message))));
    }
}

TEST_F(AnimatorTest, ASpringLagsBehindAMoveAndSettles) {
    const Ref<Object> ear = Make("{name: Ear, Spring: {}}");
    // Lets the spring come to rest at its first place, so the turn measured next comes from the
    // move alone.
    Frames(3);
    ear->SetPosition({0.3f, 0, 0});
    Frames(1);
    EXPECT_GT(ear->LocalEuler().z, 5);
    Play(3);
    EXPECT_NEAR(ear->LocalEuler().z, 0, 0.01);
}

// A spoon in a paw: as the arm swings away from its rest, the spoon turns back by its share, either way round.
TEST_F(AnimatorTest, AnUprightSpringTurnsBackAShareOfItsParentsTurn) {
    const Ref<Object> arm =
        Make("{name: Arm, turn: 22, children: [{name: Spoon, Spring: {upright: 0.75, restTurn: 22}}]}");
    const Ref<Object> spoon = arm->Find("Spoon");
    for (const float swing : {0.0f, 120.0f, -80.0f}) {
        SCOPED_TRACE(swing);
        arm->SetLocalEuler({0, 0, 22 + swing});
        Play(3);
        // With a share of 0.75, a swing of 120 turns the spoon by -90 and one of -80 by 60; at
        // rest it stays at 0.
        EXPECT_NEAR(spoon->LocalEuler().z, -0.75f * swing, 0.5f);
        EXPECT_NEAR(arm->LocalEuler().z, 22 + swing, 0.01f) << "the parent is left as it was";
    }
}

}  // namespace
}  // namespace nuvi
