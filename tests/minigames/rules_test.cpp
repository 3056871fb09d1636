/*
 * Plays mini-games the way a player does, by loading a scene, tapping buttons and letting time
 * run, then checks a rule of the round. The fixture holds the shared steps: Begin brings a scene
 * into a running round, and Continue pays for another go after a loss. Where taps can't bring a
 * moment about reliably, a test reaches into the game's manager or calls a collision handler
 * itself. The waits between steps matter, because panels and rounds take time to open and touches
 * before then do not count.
 */
#include "minigames/bubbles/zuraza_zozir_manager.h"
#include "minigames/crossing/ridu_vezoro_manager.h"
#include "minigames/game_test.h"
#include "minigames/players.h"
#include "minigames/river/cube_surf_manager.h"
#include "minigames/swing/stickman_manager.h"
#include "minigames/tower/tower_things.h"
#include "platform/host/recording_host.h"
#include "platform/physics/body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/stores.h"
#include "services/bridge/ads.h"
#include "services/prefs_save.h"

namespace nuvi {
namespace {

/// A game whose hint has been seen, with coins for a continue.
class RoundTest : public GameTest {
protected:
    // The mark's key ends in the game's index. Tests that want the hint set Ads::CurrectMiniGame
    // to 0, and so read Tutorial0, which this leaves unset.
    RoundTest() {
        Prefs().SetInt("Tutorial-1", 1);
        PrefsSave::AdCoins(100);
    }
    // The half second lets the round begin after the tap on Play; a touch sent before that is
    // ignored by the games that PlayInput goes through.
    void Begin(const std::string& scene) {
        LoadScene(scene);
        TapButton("Splash/Beat/Play");
        Play(0.5f);
    }
    /// Pays to go on, once the offer takes taps.
    void Continue() {
        Play(2);
        TapButton("ContinueForCoins");
        Play(0.4f);
        // A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop their own test too.
        ASSERT_TRUE(MiniGameControl::IsPlaying());
    }
    static bool Shown(const std::string& path) { return Scenes::Find(path) != nullptr; }
};

// The object must be in the loaded scene, since what Find returns is used unchecked.
Ref<Body> BodyOf(const char* name) { return Scenes::Find(name)->Get<Body>(); }

TEST_F(RoundTest, OnlyTheTopOfTheCakeTowerKeepsItsCream) {
    Begin("Zodado Rodi");
    TapButton("Anywhere");
    Play(1);
    const auto& segments = Scenes::Find("Tower")->Children();
    // Guards the loop, which would prove little on a short tower. Child 0 is the top segment, so
    // Cream is expected at i == 0 and nowhere below.
    ASSERT_GT(segments.size(), 3u);
    for (size_t i = 0; i < segments.size(); ++i) EXPECT_EQ(segments[i]->Find("Cream") != nullptr, i == 0) << i;
}

TEST_F(RoundTest, CakeRunKeepsItsSpeedThroughItsFirstHintAndAPause) {
    Ads::CurrectMiniGame = 0;  // Whose hint has not been seen.
    Begin("Zodado Rodi");
    ASSERT_TRUE(Shown("Hints"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap(At(0.5f, 0.9f));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.56f) << "the speed of a round's start";

    const GamePlayer& cake = *std::ranges::find(GamePlayers(), "Cake", &GamePlayer::name);
    PlayUntil([] { return Time::Scale() > 0.6f; }, 30, [&] { cake.playWell(*this); });
    ASSERT_TRUE(MiniGameControl::IsPlaying());
    const float speed = Time::Scale();
    // Past 0.6 the speed can't be confused with the starting 0.56, so a resume that fell back to
    // the start's speed, or to 1, would fail the last check.
    ASSERT_GT(speed, 0.6f);
    TapButton("InRound/Pause");
    Play(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    TapButton("Resume");
    Play(0.35f);
    EXPECT_FLOAT_EQ(Time::Scale(), speed);
}

// The mark of a hint seen reads as the nearest of 0 and 1, as the game's other marks do: a damaged negative one shows
// the hint that she has not seen, where it hid it for good.
TEST_F(RoundTest, AGamesHintMarkReadsAsTheNearestOfZeroAndOne) {
    Ads::CurrectMiniGame = 0;
    // Clamped to 0 and 1, -3 reads as 0 and 4 as 1, so the hint shows for the first two values and
    // not for the third.
    for (const auto& [stored, shown] : {std::pair{-3, true}, std::pair{0, true}, std::pair{4, false}}) {
        Prefs().SetInt("Tutorial0", stored);
        Begin("Zodado Rodi");
        EXPECT_EQ(Shown("Hints"), shown) << stored;
    }
}

TEST_F(RoundTest, DragonHopsAimIsKeptThroughAPauseAndEndsWithItsSlowMotionWhenTheFingerLeftMeanwhile) {
    Begin("Rudur Ivivad");
    // An ASSERT that fails in here leaves the lambda, not the test.
    const auto pauseAndResume = [&](bool liftDuringPause) {
        Press(At(0.5f, 0.4f));
        MoveTo(At(0.5f, 0.3f));
        const float aiming = Time::Scale();
        // Pausing by a Back event leaves the finger where it is; tapping a pause button would need
        // a touch of its own and disturb the aim being tested.
        Use<Input>().Post({Input::Event::Kind::Back});
        Play(0.6f);
        ASSERT_EQ(State(), MiniGmEnums::PauseMeny);
        if (liftDuringPause) Release();
        Use<Input>().Post({Input::Event::Kind::Back});
        Play(0.4f);
        ASSERT_EQ(State(), MiniGmEnums::EnterPanel);
        EXPECT_EQ(Time::Scale(), liftDuringPause ? 1 : aiming);
        EXPECT_EQ(Scenes::Find("Aim") != nullptr, !liftDuringPause) << "the arrow";
    };
    // The lifted case goes first because it ends with no finger down. The second leaves the finger
    // pressed, and the Release after it fires the shot.
    pauseAndResume(true);
    pauseAndResume(false);
    Release();
    Frames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(BodyOf("Dragon")->Velocity().y, 0) << "the aim held through the pause is a shot";
}

TEST_F(RoundTest, BubblePopsChainLineIsDrawnOverTheBubblesItJoins) {
    Begin("ZurazaZozir");
    Play(2);  // The board settles.
    const std::vector<Ref<BubbleControl>> chain = ZurazaZozirManager::instance->FindChain();
    ASSERT_EQ(chain.size(), 3u);
    Press(OnScreen(chain[0]->Owner()));
    // The first bubble is visited twice, by the press and by the first move, yet the line must
    // have three points, one for each bubble.
    for (const Ref<BubbleControl>& bubble : chain) MoveTo(OnScreen(bubble->Owner()));
    const Renderer& line = *ZurazaZozirManager::instance->Line;
    ASSERT_EQ(ZurazaZozirManager::instance->Line->points.size(), 3u);
    // A camera draws by sorting layer, then order; among equals, the one made first lies behind.
    const auto place = [](const Renderer& renderer) {
        // Tuples compare from left to right: layer 1 with order 0 lies over layer 0 with order 9,
        // and the serial decides only when both are equal.
        return std::tuple{renderer.sortingLayer, renderer.order, renderer.Serial()};
    };
    for (const Ref<BubbleControl>& bubble : chain) {
        EXPECT_GT(place(line), place(*bubble->Get<SortingGroup>()));
    }
    EXPECT_GT(place(line), place(*ZurazaZozirManager::instance->Mask->Get<SpriteRenderer>())) << "the dimmer";
    Release();
}

/// A game, and what shows that a touch has reached it.
struct TouchedGame {
    const char* name;
    const char* scene;
    // Asked again after each drag, so it must read the scene's present state. Being a plain
    // function pointer, it takes lambdas without captures.
    bool (*touched)();
    friend void PrintTo(const TouchedGame& game, std::ostream* out) { *out << game.name; }
};

class PlayInput : public RoundTest, public testing::WithParamInterface<TouchedGame> {
protected:
    void DragAcross(Vec2 from) {
        Press(from);
        // The sideways part is needed by River, whose touch shows as a Stack that has left x = 0.
        MoveTo(from + Vec2{120, -240});
        Release();
    }
};

// The same question is asked three times and must turn true only at the last. That final drag also
// proves that the earlier ones would have been noticed had they counted.
TEST_P(PlayInput, CountsOnlyWhileTheRoundRuns) {
    const Vec2 inGame = At(0.7f, 0.45f);
    LoadScene(GetParam().scene);
    TapButton("Splash/Beat/Play");
    // Sent straight after the tap on Play, which is why this test does not use Begin with its half
    // second of waiting.
    DragAcross(inGame);  // Before the round has begun.
    Play(0.5f);
    EXPECT_FALSE(GetParam().touched()) << "before the round";

    TapButton("InRound/Pause");
    Play(0.6f);
    // The check waits until the round has been resumed and run on, so a touch stored during the
    // pause and acted on later would be caught as well.
    DragAcross(Scenes::Find("PauseScore")->Position());
    TapButton("Resume");
    Play(0.5f);
    EXPECT_FALSE(GetParam().touched()) << "on the pause menu";

    DragAcross(inGame);
    Play(0.2f);
    EXPECT_TRUE(GetParam().touched()) << "in play";
}

// The three bodies are not dynamic until a touch sets them going. The names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    MiniGames, PlayInput,
    testing::Values(TouchedGame{"Ring", "Vezozad Arud", [] { return BodyOf("Ring")->IsDynamic(); }},
                    TouchedGame{"Swing", "Vidiza Vevud", [] { return BodyOf("Swinger")->IsDynamic(); }},
                    TouchedGame{"Dragon", "Rudur Ivivad", [] { return BodyOf("Dragon")->IsDynamic(); }},
                    TouchedGame{"River", "Vorero Diva", [] { return Scenes::Find("Stack")->Position().x != 0; }}),
    [](const auto& game) { return game.param.name; });

TEST_F(RoundTest, EveryParadeIsARoundAndOneCarStopsIt) {
    Begin("RiduVezoro");
    const auto& runners = RiduVezoroManager::instance->CharacterList;
    const auto touchCar = [&](size_t runner) {
        // Hands the runner its collision directly, with the first object tagged Finish as the car,
        // so the hit does not depend on timing the parade.
        runners.at(runner)->OnTriggerEnter(Scenes::FindTagged("Finish").at(0));
        Play(0.5f);
    };
    const auto places = [&] {
        std::vector<float> x;
        for (const Ref<CubeMovement>& runner : runners) x.push_back(runner->Owner().Position().x);
        return x;
    };
    Press(At(0.5f, 0.3f));  // Holds on through the hit.
    Play(0.4f);
    touchCar(1);
    ASSERT_EQ(State(), MiniGmEnums::GameOver);
    const std::vector<float> halted = places();
    Play(1);
    Release();
    // Compared exactly: with the finger still held for a second, even a small drift of one runner
    // fails.
    EXPECT_EQ(places(), halted) << "nobody runs after a hit";

    Play(1);
    TapButton("OfferPlain");
    Play(0.5f);
    touchCar(2);
    EXPECT_TRUE(Shown("Result")) << "a second car must not bring the offer back";
    EXPECT_FALSE(Shown("Offer"));
    TapButton("Collect");
    Play(3);
    ASSERT_EQ(State(), MiniGmEnums::None);

    // Started from the splash without loading the scene here. The new round must run and pause
    // like the first, with nothing left over from the hit or the result.
    TapButton("Splash/Beat/Play");
    Play(0.5f);
    EXPECT_TRUE(MiniGameControl::IsPlaying());
    TapButton("InRound/Pause");
    Play(0.6f);
    EXPECT_EQ(State(), MiniGmEnums::PauseMeny);
}

TEST_F(RoundTest, ALossEarlyInTheRiverAlsoCancelsTheFirstObstacle) {
    Begin("Vorero Diva");
    Play(1);
    CubeSurfManager::Instance->LoseRound();
    Play(0.5f);
    ASSERT_NO_FATAL_FAILURE(Continue());
    const Ref<Object> obstacles = CubeSurfManager::Instance->PosInstaObstacles;
    // Continue ends 0.4 seconds after its tap, so the two checks fall 3.8 and 4.6 seconds after
    // it. The new round's own first obstacle comes between them; one still pending from the lost
    // round would come early or make two.
    Play(3.4f);
    EXPECT_EQ(obstacles->ChildCount(), 0) << "the lost round's first obstacle";
    Play(0.8f);
    EXPECT_EQ(obstacles->ChildCount(), 1);
}

TEST_F(RoundTest, AContinuedSwingFindsItsCoinsWithinReach) {
    Begin("Vidiza Vevud");
    for (int press = 0; press < 3; ++press) {
        Tap(At(0.5f, 0.5f));
        Play(0.2f);
    }
    // Without further taps the swinger is left to itself until the round is lost.
    ASSERT_TRUE(PlayUntil([] { return !MiniGameControl::IsPlaying(); }, 10, [&] { Frames(); }));
    Play(0.5f);
    ASSERT_NO_FATAL_FAILURE(Continue());
    Tap(At(0.5f, 0.5f));
    const auto coins = Scenes::FindAll<CameraMovement>();
    // Makes sure that the loop below has coins to check.
    ASSERT_GT(std::ranges::count_if(coins, [](auto coin) { return coin->triggerCoin; }), 0);
    for (const Ref<CameraMovement>& coin : coins) {
        if (coin->triggerCoin) {
            EXPECT_LE(coin->Owner().LocalPosition().x, 3000) << "beyond the first press's coins";
        }
    }
}

TEST_F(RoundTest, ABounceThrowsAsHardAfterASlowFrame) {
    Begin("Vidiza Vevud");
    Tap(At(0.5f, 0.5f));  // Lets the swinger fall free.
    const Ref<Body> swinger = BodyOf("Swinger");
    const Ref<Object> toadstool = Scenes::FindTagged("bounce").at(0);
    // Runs one frame of the given length by hand, then bounces. The velocity is cleared first so
    // that the second throw does not build on the first.
    const auto throwAfter = [&](float frame) {
        clock.Advance(frame);
        run->Step(frame);
        swinger->SetVelocity({});
        Player::Instance->OnCollisionEnter({.other = toadstool});
        Frames(2);
        return swinger->Velocity().x;
    };
    const float steady = throwAfter(1.0f / 60);
    EXPECT_GT(steady, 0);
    // A frame of 1/20 second is three times one of 1/60, so a throw scaled by the frame's length
    // would be three times as hard, far outside the one percent allowed.
    EXPECT_NEAR(throwAfter(1.0f / 20), steady, steady * 0.01f);
}

TEST_F(RoundTest, PicnicTowersSignStandsFullJustWhileATapLandsHerOnTheBlockThatComes) {
    Begin("Ruzi di ruz Ude");
    const Ref<Object> sign = Scenes::Find("JumpSign");
    int growing = 0;
    int shownInTheAir = 0;
    int signs = 0;
    bool tapped = false;
    int fullFor = 0;
    PlayUntil([] { return Points() >= 15 || !MiniGameControl::IsPlaying(); }, 90,
              [&] {
                  const float size = JumpCue::Size();
                  // The sign must not be visible while isGrounded is set; the count has to stay 0.
                  if (PlayerJumpJump::isGrounded && sign->LocalScale().x > 0) ++shownInTheAir;
                  if (sign->LocalScale().x > 0 && size < 1) ++growing;
                  // Counts the steps in a row at full size. Dropping back to 0 marks the end of a
                  // sign and allows a tap on the next.
                  fullFor = size == 1 ? fullFor + 1 : 0;
                  if (fullFor == 0) tapped = false;
                  // One tap on each full sign, early, late or between, as a child's would be.
                  if (fullFor > 0 && !tapped && fullFor > (signs * 7) % 24) {
                      tapped = true;
                      ++signs;
                      Tap(At(0.5f, 0.5f));
                  } else {
                      Frames();
                  }
              });
    EXPECT_GE(Points(), 15) << "one tap on each full sign lands her on its block";
    // Counted in steps: after 15 taps, more than 75 must have shown a sign still growing.
    EXPECT_GT(growing, 5 * signs) << "the sign grows before it is full, so she sees it come";
    EXPECT_EQ(shownInTheAir, 0);
}

class PlayTime : public RoundTest {
protected:
    PlayTime() {
        // The base class has already started a run by now, so the host takes effect through the
        // Restart.
        setup.host = &host;
        Restart();
    }
    // Quits while host still exists; it is destroyed before the base class, whose run would
    // otherwise outlive the host it reports to.
    ~PlayTime() override { Quit(); }
    RecordingHost host;
};

TEST_F(PlayTime, OfAVisitWithNoRoundIsNothing) {
    LoadScene("Vezozad Arud");
    // These five seconds pass on the splash, with Play untapped, so they must not be counted as
    // play time.
    Play(5);
    TapButton("Splash/Back");
    Frames(3);
    EXPECT_THAT(host.Calls(), testing::Contains(testing::HasSubstr("AVG PlayTime_0")));
}

}  // namespace
}  // namespace nuvi
