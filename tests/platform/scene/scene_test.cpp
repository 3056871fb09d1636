/*
 * Runs small scenes built from YAML text through the object, component and sequence runtime and
 * checks what happens and in what order. Witness components write their life cycle calls into one
 * shared log, which tests read and empty through TakeCalls after stepping frames. Actor offers the
 * fields, events, operations and coroutines that content and code drive, and its total serves as
 * the tally of what ran. Content must be written before the load that reads it, and an expectation
 * on the log covers just what came since the log was last emptied.
 */
#include "platform/assets/assets.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Restart leaves this log empty, so notes cannot leak from one run into the next.
PerRun<std::vector<std::string>> g_calls;

// Empties the log as it reads it, so a call can also serve to throw away notes that the next
// expectation should not see.
std::vector<std::string> TakeCalls() { return std::exchange(*g_calls, {}); }

/// Notes the calls of its life.
struct Witness : Component {
    Ref<Object> other;

    static void Describe(Schema<Witness>& schema) { NUVI_FIELDS(schema, other); }
    void Note(const std::string& what) { g_calls->push_back(Owner().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    // The note names the other object only while the reference still holds, which shows whether
    // disabling comes before any destroying.
    void OnDisable() override { Note(other ? "disable seeing " + other->name : "disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The lower order puts its calls ahead of a plain Witness in the same scene, even when its object
// is listed later.
struct EarlyWitness : Witness {
    static constexpr int kOrder = -1;
};

// Content spells the second value very-glad.
enum class Mood { Calm, VeryGlad };

// Loaded as an asset by its bare file name: "price: cheap" reads data/cheap.yaml.
struct Price {
    int coins = 0;
    Mood mood = Mood::Calm;
    static void Describe(Schema<Price>& schema) { NUVI_FIELDS(schema, coins, mood); }
};

struct Actor : Component {
    int total = 0;
    Color tint = kWhite;
    std::vector<Ref<Object>> targets;
    Asset<Price> price;
    OnDemand<Price> later;
    Template child;
    Event<> click;
    Event<int> changed;

    static void Describe(Schema<Actor>& schema) {
        // total stands first, and a bare value such as "Actor: 7" lands in it.
        NUVI_FIELDS(schema, total, tint, targets, price, later, child, click, changed);
        // These names can be called by text, as in the binding "Actor.Add 2", Send("Add") or
        // Repeat("Tick").
        NUVI_OPERATIONS(schema, Add, Tick, Say);
    }
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }

    // The text is taken by value because the coroutine still needs it after the wait, when the
    // caller's string may be gone.
    Sequence Say(std::string text, float delay) {
        co_await Seconds(delay);
        g_calls->push_back(text);
    }
    // Throws only after a wait, so the error has to travel through the awaiting sequence rather
    // than out of the first call.
    Task<int> Double(int number) {
        co_await NextFrame();
        if (number < 0) throw std::runtime_error("negative");
        co_return number * 2;
    }
    // The right side is evaluated first, so total is read after the wait and changes made
    // meanwhile are kept. If Double throws, total stays as it was.
    Sequence AddDoubled(int number) { total += co_await Double(number); }
    // The sequence runs on to its next wait after stopping itself, so total becomes 1 but never 2.
    Sequence StopMyself() {
        StopSequences();
        total = 1;
        co_await NextFrame();
        total = 2;
    }
    Sequence LoadLater() { price = co_await later.Load(); }
};

struct SceneTest : RunTest {
    // The types must be known before any content that names them is made.
    SceneTest() { types.Add<Witness, EarlyWitness, Actor>(); }
    Ref<Actor> MakeActor() { return Make("{name: A, Actor: }")->Get<Actor>(); }
};

TEST_F(SceneTest, ReplacingASceneKeepsThePromisedOrder) {
    WriteContent("scenes/Old.yaml", "[{name: A, Witness: {other: B}}, {name: B, Witness: {other: A}}]");
    WriteContent("scenes/New.yaml", "[{name: C, Witness: }, {name: D, EarlyWitness: }]");
    LoadScene("Old");
    const Ref<Actor> keeper = MakeActor();
    keeper->Owner().KeepAcrossScenes();
    Scenes::OnLoaded(keeper, [](const std::string& name) { g_calls->push_back("loaded " + name); });

    const SceneChange load = Scenes::Load("New");
    load.Hold(true);
    Frames(3);
    EXPECT_THAT(Scenes::Names(), ElementsAre("Old"));
    // Drops the notes of the old scene's start and frames, leaving those of the change itself.
    TakeCalls();
    load.Hold(false);
    Frames();
    // Both objects are disabled before either is destroyed, so each still sees the other. The
    // loaded callback comes after the new objects are enabled and before they start.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A disable seeing B", "B disable seeing A", "A destroy", "B destroy", "D create",
                            "D enable", "C create", "C enable", "loaded New", "D start", "C start"));
    EXPECT_TRUE(keeper);
}

TEST_F(SceneTest, AnObjectMadeInAFrameStartsInItAndUpdatesInTheNext) {
    const Ref<Actor> actor = MakeActor();
    const Ref<Object> old = Make("{name: Old}", actor->Owner());
    actor->After(NextFrame(), [&] {
        old->Destroy();
        Make("{name: New, Witness: }", actor->Owner());
        EXPECT_THAT(TakeCalls(), ElementsAre("New create", "New enable"));
        // The destroyed child still counts until later in the frame, and the new one counts at
        // once, which makes 2.
        EXPECT_EQ(actor->Owner().ChildCount(), 2);
    });
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("New start"));
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Destroy(), std::logic_error);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("New frame"));
}

TEST_F(SceneTest, WaitsResumeInTheOrderTheyBeganAndEndWithTheirOwner) {
    const Ref<Actor> actor = MakeActor();
    actor->Start(actor->Say("first", 0.5f));
    actor->Start(actor->Say("second", 0.49f));
    // At 60 frames a second, 29 frames are 0.483 seconds, short of both waits. The 30th passes
    // 0.49 and 0.5 together, and the one begun first resumes first despite its longer delay.
    Frames(29);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "second"));

    // Start ties a wait to the active object, so "hidden" is lost on deactivation. StartInScene
    // outlives that, but not the object's destruction: "destroyed" needs 1 second and the object
    // goes after 0.5.
    actor->Start(actor->Say("hidden", 0));
    actor->StartInScene(actor->Say("lasting", 0));
    actor->StartInScene(actor->Say("destroyed", 1));
    actor->Owner().SetActive(false);
    actor->Owner().DestroyAfter(0.5f);
    Play(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("lasting"));
}

TEST_F(SceneTest, SequencesNestFailAloneAndCanStopThemselves) {
    const Ref<Actor> actor = MakeActor();
    actor->Start(actor->StopMyself());
    actor->Start(actor->AddDoubled(-1));
    actor->Start(actor->AddDoubled(5));
    Frames(2);
    // StopMyself leaves 1, the failed sequence adds nothing, and the last adds 5 * 2, giving 11.
    EXPECT_EQ(actor->total, 11);
    EXPECT_THAT(ScriptErrors(), ElementsAre("Actor of A: negative"));
}

TEST_F(SceneTest, RepeatsFollowGameTime) {
    const Ref<Actor> actor = MakeActor();
    actor->Repeat("Tick", 1, 0.11f);
    Time::SetScale(2);
    // At double speed this is 2.12 seconds of game time. Ticks fall at 1, 1.11 and so on to 2.10,
    // which makes 11; the next would be at 2.21.
    Play(1.06f);
    EXPECT_EQ(actor->total, 11);
    Time::SetScale(0);
    Play(1);
    Time::SetScale(1);
    actor->CancelRepeats();
    Play(1);
    EXPECT_EQ(actor->total, 11);
}

TEST_F(SceneTest, TemplatesTakeParametersRepeatsAndChanges) {
    WriteContent("data/cheap.yaml", "{coins: 5, mood: very-glad}");
    // Here i counts from 0 and n from 1, so three copies give Cell1 at -5 and Cell3 at 15, while
    // Cell2, with i = 1, is left out.
    WriteContent("templates/row.yaml", R"(
params: {count: 2, total: ~}
name: Row
Actor: {total: $total, targets: Cells/*, price: cheap, tint: "#ff000080"}
children:
  - name: Cells
    children:
      - {repeat: $count, unless: $(i = 1), name: Cell$n, at: [$(i * 10 - 5), 0]}
)");
    const Ref<Object> row =
        Make("{use: row, with: {count: 3}, Actor: 7, set: {Cell3: {scale: 2}}, children: [{name: Extra}]}");
    const Ref<Actor> actor = row->Get<Actor>();
    ASSERT_EQ(actor->targets.size(), 2u);
    EXPECT_EQ(actor->targets[1]->Path(), "Row/Cells/Cell3");
    // Cell3 stands at 15 and its scale was set to 2, so the local point 1 lies at 15 + 2 = 17.
    EXPECT_EQ(actor->targets[1]->ToWorld({1, 0, 0}).x, 17);
    EXPECT_EQ(actor->total, 7);
    EXPECT_EQ(actor->price->mood, Mood::VeryGlad);
    EXPECT_NEAR(actor->tint.a, 0.5f, 0.01f);
    EXPECT_TRUE(row->Find("Extra"));
}

TEST_F(SceneTest, BindingsReachObjectsComponentsAndSequences) {
    const Ref<Object> root = Make(R"(
name: Root
Actor: {click: [Actor.Add 2, Kid.Actor.Add 3, 'Actor.Say "a b" 0', Kid.Object.SetActive false], changed: Kid.Actor.Add}
children: [{name: Kid, Actor: }]
)");
    const Ref<Actor> actor = root->Get<Actor>();
    actor->click();
    actor->changed(10);
    EXPECT_TRUE(root->Send("Add", {"100"}));
    Frames();
    // 2 from the click and 100 from Send.
    EXPECT_EQ(actor->total, 102);
    // 3 from the click and 10 passed on by the event. The second arrives although the click had
    // already made Kid inactive.
    EXPECT_EQ(root->Child(0)->Get<Actor>()->total, 13);
    EXPECT_FALSE(root->Child(0)->IsActive());
    EXPECT_THAT(TakeCalls(), ElementsAre("a b"));
}

TEST_F(SceneTest, WrongContentNamesItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Actor: {speed: 1}", "no field 'speed'"},
        {"Nothing: {}", "no component type"},
        {"Actor: {total: many}", "not a whole number"},
        {"Actor: {targets: [Nobody]}", "no Object at 'Nobody'"},
        {"Actor: {price: dear}", "no file data/dear.yaml"},
        {"Actor: {later: dear}", "no file data/dear.yaml"},
        {"Actor: {click: Actor.Jump}", "no operation 'Jump'"},
        {"children: [{Animator: {controller: {loop: 1}}, Actor: {click: Animator.Play Hop}}]", "no state 'Hop'"},
        {"Actor: {child: {Animator: {controller: {loop: 1}}, Actor: {click: Animator.Restart Hop}}}", "no state 'Hop'"},
        {"Actor: {click: Actor.Add}", "takes 1 arguments"},
        {"Actor: {child: {Actor: {speed: 1}}}", "no field 'speed'"},
        {"use: missing", "no template 'missing'"},
        {"at: [$x, 0]", "no parameter"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = fmt::format("Bad{}", i);
        // Each case is put on the second line of its scene, which is the line the error must name.
        WriteContent("scenes/" + name + ".yaml", "- name: A\n  " + cases[i].first);
        Content::CheckDeeply([&] { LoadScene(name); });
        // Matching a single element also fails when one mistake is reported twice.
        EXPECT_THAT(ScriptErrors(),
                    ElementsAre(testing::AllOf(HasSubstr(name + ".yaml:2"), HasSubstr(cases[i].second))));
    }
}

TEST_F(SceneTest, OnDemandAssetsArriveLaterOrAsNothing) {
    WriteContent("data/cheap.yaml", "{coins: 5}");
    const Ref<Actor> actor = Make("{Actor: {later: cheap}}")->Get<Actor>();
    actor->Start(actor->LoadLater());
    EXPECT_FALSE(actor->price);
    Frames();
    ASSERT_TRUE(actor->price);
    actor->later = OnDemand<Price>{"missing"};
    actor->Start(actor->LoadLater());
    Frames();
    // price held the cheap asset until now, so an empty one shows that the failed load finished
    // and assigned nothing.
    EXPECT_FALSE(actor->price);
}

TEST_F(SceneTest, ANewRunForgetsStaticsAndRepeatsItsRandomNumbers) {
    const Ref<Actor> actor = MakeActor();
    const int drawn = Random::Range(0, 1'000'000);
    g_calls->push_back("old");
    Restart();
    EXPECT_THAT(*g_calls, IsEmpty());
    EXPECT_FALSE(MakeActor() == actor);
    // MakeActor comes before the draw in both runs, so the two draws have the same place in the
    // random sequence.
    EXPECT_EQ(Random::Range(0, 1'000'000), drawn);
}

TEST_F(SceneTest, ChangingParentKeepsThePlaceInTheWorld) {
    const Ref<Object> parent = Make("{at: [1, 2, 3], turn: [10, 20, 30], scale: 4}");
    const Ref<Object> child = Make("{at: [5, 6, 7], turn: 45, scale: 2}");
    const Vec3 corner = child->ToWorld({1, 1, 1});
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->ToWorld({1, 1, 1}), corner), 1e-4f);
    parent->SetLocalPosition({2, 2, 3});
    // The parent moves from x = 1 to 2 and carries the child from 5 to 6.
    EXPECT_NEAR(child->Position().x, 6, 1e-4f);
}

}  // namespace
}  // namespace nuvi
