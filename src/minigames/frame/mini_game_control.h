#pragma once

#include <array>

#include "platform/scene/run.h"
#include "platform/scene/template.h"

namespace nuvi {

class FlyElementsControl;
class Text;

enum class MiniGmEnums { None, EnterPanel, PauseMeny, GameOver, InProcess, Loading };

/// What the frame needs of the game that it surrounds.
class MiniGame : public Component {
public:
    /// The round is over and paid.
    virtual void ShowSplash() = 0;
    /// A continue was paid or watched: play on, with the round's points.
    virtual void ContinueGame() = 0;
};

/// The frame around every mini-game: the state of the round, the pause menu, the offer to continue, the result and
/// the payout. It waits in real time, since the games stop the clock as they please.
class MiniGameControl : public Component {
public:
    static inline Ref<MiniGameControl> instance;
    static inline PerRun<MiniGmEnums> CurrectMini{MiniGmEnums::None};
    /// Of this round; they become coins at its end.
    static inline PerRun<int> Points{0};
    static void Describe(Schema<MiniGameControl>& schema);

    /// Shown between rounds.
    Ref<Object> Tutorial;
    Ref<Object> EnterGamePanel;
    Ref<Object> PauseMeny;
    Ref<Text> ScoreTxt2;
    Ref<Object> ContinuePlayingPanel;
    Ref<Text> TimerText;
    Ref<Text> CoinHowMuch;
    Ref<Object> GameOverPanel;
    Ref<Text> ScoreTxt;
    Ref<Text> HowMuchAddCoins;
    /// The offer's choices without and with a video, then the result's.
    std::array<Ref<Object>, 4> Buttons;
    Ref<Object> LoadingPanel;
    Ref<Object> CircleLoading;
    Ref<FlyElementsControl> FlyCoin;
    std::string NameOfGame;
    /// The price of a continue.
    int HowMuchCoins = 0;

    /// Makes the frame of the active scene.
    static Ref<MiniGameControl> Create(const Template& panels, MiniGame& game, int price);
    /// A round runs, and is not yet lost. The games take input only then.
    static bool IsPlaying();

    void SetPrefs(int points) { *Points += points; }
    /// Starts a round, or ends and pays it.
    void EnterGameED(bool start);
    /// Opens the offer to continue after `timer` seconds, or closes it.
    void GameOverED(bool over, float timer);
    void PauseMenyED(bool open);
    void PayToContinue(bool withCoins);
    void CollectContinue();
    void CollectContinueMinigame() { CollectContinue(); }
    /// Declines the offer and shows the result, or closes that.
    void PanelsED(bool open);
    void DoubleCoinsWV();
    void RewardDoubleCoins();
    /// Pays the round and leaves for the house.
    void Close();
    /// Leaves for the house at once, and pays nothing.
    void Abandon();
    void EDLoading(bool shown);
    /// Hands the best round of the visit to the house's tasks.
    void SavePrefs();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// What is under way between two states. Each shuts out the requests that would cross it.
    enum class Change { None, Pausing, Resuming, Losing, Continuing, Ending, Leaving };

    /// The offer or the result waits for the child's choice.
    bool AwaitsChoice() const { return *CurrectMini == MiniGmEnums::GameOver && change_ == Change::None; }
    void Settle(MiniGmEnums state);
    void HidePanels();
    void ShowChoices(size_t first);
    /// The coins of the round's end: its flight pays the points, and one more.
    int Payout() const;
    /// Begins a round, or ends and pays it.
    Sequence Enter(bool start);
    Sequence PayPoints();
    Sequence WaitGameOver(bool over, float timer);
    Sequence TimerContinuePlaying();
    /// Opens the pause menu, or closes it and plays on.
    Sequence WaitPause(bool open);
    Sequence Closee();
    /// Notes when play began, or reports how long it lasted.
    void SetTime(bool start);

    Ref<MiniGame> game_;
    Change change_ = Change::None;
    SequenceId countdown_;
    /// A round plays on at the speed that it had when it was paused.
    float speedBeforePause_ = 1;
    /// The coins that the result shows, held due in the purse until its flight takes them over.
    int shownAsWon_ = 0;
    /// The game time at which the first round began.
    std::optional<double> StartTime;
};

}  // namespace nuvi
