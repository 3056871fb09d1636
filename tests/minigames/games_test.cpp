#include "minigames/players.h"
#include "platform/host/recording_host.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progress/tasks/task_currect.h"
#include "services/bridge/ads.h"
#include "services/prefs_save.h"

namespace nuvi {
namespace {

constexpr int kPurse = 100;
constexpr int kPrice = 20;
/// What `playWell` must reach without losing.
constexpr int kGoodScore = 20;

class EveryGame : public GameTest, public testing::WithParamInterface<GamePlayer> {
protected:
    void Lose(float seconds = 400) {
        ASSERT_TRUE(PlayUntil([] { return !MiniGameControl::IsPlaying(); }, seconds, [&] { GetParam().lose(*this); }));
        Play(2.2f);
        ASSERT_EQ(State(), MiniGmEnums::GameOver);
    }
};

/// The games in the order of the house's panel, whose button hands the game's place to the house's task check.
const std::vector<std::string> kPanelOrder{"Cake", "Ring", "River", "Bubbles", "Frog", "Tower", "Swing", "Crossing"};
/// A task of the game's own kind: its set and its row there.
const std::map<std::string, std::pair<int, int>> kTaskOf{{"Cake", {0, 0}},  {"Bubbles", {0, 1}}, {"Ring", {0, 2}},
                                                         {"River", {0, 3}}, {"Tower", {1, 0}},   {"Swing", {1, 1}},
                                                         {"Frog", {2, 0}},  {"Crossing", {2, 1}}};

TEST_P(EveryGame, IsPlayedPausedLostContinuedAndPaid) {
    PrefsSave::AdCoins(kPurse);
    const auto [set, row] = kTaskOf.at(GetParam().name);
    Saves().SetInt("CurrectTask", set);
    Ads::CurrectMiniGame = static_cast<int>(std::ranges::find(kPanelOrder, GetParam().name) - kPanelOrder.begin());
    LoadScene(GetParam().scene);
    TapButton("Splash/Beat/Play");
    Play(0.5f);
    Tap(At(0.5f, 0.9f));  // Ends the hint.
    const auto isDone = [] { return Points() >= kGoodScore || !MiniGameControl::IsPlaying(); };
    PlayUntil(isDone, 180, [&] { GetParam().playWell(*this); });
    ASSERT_GE(Points(), kGoodScore) << "after " << Time::RealElapsed() << " s";

    TapButton("InRound/Pause");
    Play(0.6f);
    const double pausedAt = Time::Elapsed();
    Tap(At(0.5f, 0.05f));
    Play(1);
    EXPECT_EQ(Time::Elapsed(), pausedAt) << "a touch beside the menu must not reach the game";
    TapButton("Resume");
    Play(0.4f);

    ASSERT_NO_FATAL_FAILURE(Lose());
    const int kept = Points();
    TapButton("ContinueForCoins");
    Play(0.5f);
    EXPECT_TRUE(MiniGameControl::IsPlaying());
    EXPECT_EQ(Points(), kept);

    ASSERT_NO_FATAL_FAILURE(Lose());
    const int earned = Points();
    TapButton("Offer/Card/Close");
    Play(0.6f);
    TapButton("Collect");
    Play(3);
    EXPECT_EQ(*Ads::HowMuchPoints, earned);
    TapButton("Splash/Back");
    Frames(3);
    EXPECT_TRUE(Scenes::IsLoaded("Main"));
    EXPECT_EQ(PrefsSave::Coins(), kPurse - kPrice + earned + 1);
    EXPECT_EQ(Time::Scale(), 1);
    Play(1);
    EXPECT_EQ(Saves().GetInt(TaskCurrect::ProgressKey(row)), earned) << "the day's task of this game";
}

TEST_P(EveryGame, IsLeftByTheBackKeyOnItsFrontPageBeforeAnyRound) {
    LoadScene(GetParam().scene);
    Play(1);
    Use<Input>().Post({Input::Event::Kind::Back});
    Play(1);
    EXPECT_TRUE(Scenes::IsLoaded("Main"));
    EXPECT_FALSE(Scenes::IsLoaded(GetParam().scene));
}

INSTANTIATE_TEST_SUITE_P(MiniGames, EveryGame, testing::ValuesIn(GamePlayers()),
                         [](const auto& game) { return game.param.name; });

/// Every game with a host that answers only when the test does, as a video ends when it has been watched.
class EveryGameWithVideo : public EveryGame {
protected:
    EveryGameWithVideo() {
        setup.host = &host;
        Restart();
        Prefs().SetInt(key::kIsTutorial, 1);
    }
    ~EveryGameWithVideo() override { Quit(); }
    RecordingHost host;
};

// The reward comes between two frames, before the next one's physics, and the lost round's pieces must not end the new
// one.
TEST_P(EveryGameWithVideo, PlaysOnAfterAContinueForAVideoUntilItIsLostAgain) {
    LoadScene(GetParam().scene);
    TapButton("Splash/Beat/Play");
    Play(0.5f);
    Tap(At(0.5f, 0.9f));  // Ends the hint.
    Ads::IHaveWW = true;
    ASSERT_NO_FATAL_FAILURE(Lose());
    TapButton("OfferVideo");
    Play(3);
    Ads::CompletedWatchVideo("MiniGame");
    Play(0.5f);
    ASSERT_TRUE(MiniGameControl::IsPlaying());
    ASSERT_NO_FATAL_FAILURE(Lose(120)) << "the continued round stands";
}

INSTANTIATE_TEST_SUITE_P(MiniGames, EveryGameWithVideo, testing::ValuesIn(GamePlayers()),
                         [](const auto& game) { return game.param.name; });

/// The frame, in a round of the ring game that has 30 points, with a host that answers nothing by itself.
class FrameTest : public GameTest {
protected:
    FrameTest() {
        setup.host = &host;
        Restart();
        Prefs().SetInt(key::kIsTutorial, 1);
        BeginRound();
    }
    void BeginRound() {
        LoadScene("Vezozad Arud");
        TapButton("Splash/Beat/Play");
        Play(0.5f);
        Frame().SetPrefs(30);
    }
    /// A new launch with an empty purse, in a new round.
    void AgainWithAnEmptyPurse() {
        Restart();
        Prefs().SetInt("Coins", 0);
        BeginRound();
    }
    static MiniGameControl& Frame() { return *MiniGameControl::instance; }
    ~FrameTest() override { Quit(); }
    /// Opens the offer and lets the moment pass in which it takes no taps.
    void OpenOffer() {
        Frame().GameOverED(true, 0.1f);
        Play(2);
    }
    RecordingHost host;
};

// Also when she leaves by the back key as soon as the splash is back, while the coins still fly.
TEST_F(FrameTest, TheResultShowsTheCoinsThatTheRoundPays) {
    for (const bool leaveAtOnce : {false, true}) {
        SCOPED_TRACE(leaveAtOnce);
        if (leaveAtOnce) AgainWithAnEmptyPurse();
        OpenOffer();
        TapButton("Offer/Card/Close");
        Play(0.6f);
        const std::string shown = Scenes::Find("Gain")->Get<Text>()->text;
        TapButton("Collect");
        if (leaveAtOnce) {
            Play(1.4f);
            ASSERT_EQ(State(), MiniGmEnums::None);
            Use<Input>().Post({Input::Event::Kind::Back});
            Play(1);
            ASSERT_TRUE(Scenes::IsLoaded("Main"));
        } else {
            Play(3);
        }
        EXPECT_EQ(shown, "+" + std::to_string(PrefsSave::Coins()));
    }
}

TEST_F(FrameTest, AnUnansweredOfferEndsTheRoundAndLateRewardsDoNothing) {
    OpenOffer();
    TapButton("ContinueForCoins");  // The purse is empty.
    Play(10);
    EXPECT_EQ(State(), MiniGmEnums::GameOver);
    Play(1);
    Ads::CompletedWatchVideo("MiniGame");  // While the coins fly.
    Play(2);
    Ads::CompletedWatchVideo("DoubleCoins");
    Play(2);
    EXPECT_EQ(State(), MiniGmEnums::None);
    EXPECT_EQ(PrefsSave::Coins(), 31);
}

TEST_F(FrameTest, AKillAtAnyMomentAfterTheResultShowsLeavesItsCoinsPaidOrDue) {
    for (float killAt = 0; killAt < 3; killAt += 0.25f) {
        SCOPED_TRACE(killAt);
        if (killAt > 0) AgainWithAnEmptyPurse();
        OpenOffer();
        TapButton("Offer/Card/Close");
        ASSERT_EQ(State(), MiniGmEnums::GameOver);
        Play(std::min(killAt, 0.5f));
        if (killAt >= 0.5f) {
            TapButton("Collect");
            Play(killAt - 0.5f);
        }
        KillAndRestart();
        LoadScene("Loading");
        EXPECT_THAT(PrefsSave::Coins(), testing::AllOf(testing::Ge(30), testing::Le(31)));
    }
}

// The score that the result shows, or that the round ended with, counts for the day's task of the game, as it would
// on the way home.
TEST_F(FrameTest, AKillAfterTheResultShowsKeepsTheRoundForTheDaysTask) {
    constexpr int kRingRow = 2;
    for (const bool collected : {false, true}) {
        SCOPED_TRACE(collected);
        if (collected) AgainWithAnEmptyPurse();
        Saves().SetInt("CurrectTask", 0);
        Saves().Delete(TaskCurrect::ProgressKey(kRingRow));
        Ads::CurrectMiniGame = 1;
        OpenOffer();
        TapButton("Offer/Card/Close");
        Play(0.6f);
        if (collected) {
            TapButton("Collect");
            Play(3);
        }
        KillAndRestart();
        LoadScene("Loading");
        LoadScene("Main");
        Play(1.5f);
        EXPECT_EQ(Saves().GetInt(TaskCurrect::ProgressKey(kRingRow)), 30);
        Scenes::Load("Main");
        Play(1.5f);
        EXPECT_EQ(Saves().GetInt(TaskCurrect::ProgressKey(kRingRow)), 30) << "once";
    }
    Saves().SetInt("MiniGameKept", 99);  // Damaged: it names no game.
    Saves().SetInt("MiniGameKeptScore", 30);
    Scenes::Load("Main");
    Play(1.5f);
    EXPECT_FALSE(Saves().Has("MiniGameKept"));
}

TEST_F(FrameTest, AVideoContinuesAndAnotherDoublesTheCoinsHoweverLongTheChildThinks) {
    Ads::IHaveWW = true;
    OpenOffer();
    TapButton("OfferVideo");
    Play(12);  // The video runs on past the countdown.
    Ads::CompletedWatchVideo("MiniGame");
    Play(0.5f);
    ASSERT_TRUE(MiniGameControl::IsPlaying());
    OpenOffer();
    Ads::IHaveWW = true;
    TapButton("Offer/Card/Close");
    Play(20);
    EXPECT_EQ(Scenes::Find("Gain")->Get<Text>()->text, "+31");
    TapButton("Double");
    Play(20);
    Ads::CompletedWatchVideo("DoubleCoins");
    Ads::CompletedWatchVideo("DoubleCoins");  // A host that answers twice.
    Play(0.5f);
    ASSERT_TRUE(Scenes::Find("Result")->IsActive());
    EXPECT_EQ(Scenes::Find("Gain")->Get<Text>()->text, "+62") << "as long as it stays, the result shows what it pays";
    Play(3);
    EXPECT_EQ(PrefsSave::Coins(), 2 * 31) << "twice what the result showed";
}

TEST_F(FrameTest, APendingLossShutsOutAPauseAndASecondOffer) {
    Frame().PauseMenyED(true);
    Frame().GameOverED(true, 1.5f);
    Frame().GameOverED(true, 0.1f);
    Frame().PauseMenyED(true);
    Play(1);
    EXPECT_EQ(State(), MiniGmEnums::EnterPanel);
    Play(1);
    EXPECT_EQ(State(), MiniGmEnums::GameOver);
}

TEST_F(FrameTest, LeavingFromThePauseMenuPaysTheRound) {
    TapButton("InRound/Pause");
    Play(0.6f);
    TapButton("Home");
    Frame().Close();
    Play(2.3f);
    EXPECT_TRUE(Scenes::IsLoaded("Main"));
    EXPECT_EQ(PrefsSave::Coins(), 31);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace nuvi
