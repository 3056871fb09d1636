#pragma once

#include "house/items/catalogue.h"
#include "platform/core/per_run.h"

namespace nuvi {

class Animator;
class AudioClip;
class AudioSource;
class Button;
class CharacterControll;
class FlyElementsControl;
class Text;

/// The dress-up contest, opened from the wardrobe: an opponent is drawn, and ten turns of chance decide.
/// Where there are two of a thing, the first is Nuvi's and the second the opponent's.
class ContestRoomManager : public Component {
public:
    /// The coins of the last verdict.
    static inline PerRun<int> HowmuchReward{0};
    /// Something was chosen since the last contest opened.
    static inline PerRun<bool> isChangeWardrobe{false};
    static void Describe(Schema<ContestRoomManager>& schema);

    Ref<Object> ContestRoom;
    Ref<Object> ContestOponentCharachter;
    Ref<CharacterControll> WardrobeForOponent;
    Ref<Animator> OponentAnimator;
    Asset<ChangeItemsScriptable> ScriptableForOponent;
    std::vector<std::string> OponentNames;
    /// The opening, then the contest itself.
    std::array<Ref<Object>, 2> ContestPanels, ContestBgs;
    Ref<Object> CanvasWard;
    Ref<Button> GoButton;
    Ref<Object> Curtain;
    Ref<Animator> CurtainAnim;
    /// They show the totals at the verdict.
    Ref<Text> PlayerName, OponentName;
    Ref<Object> TimerHolder;
    Ref<Text> TimerText;
    Ref<Object> Clock1;
    /// Its first child carries the text.
    Template InstaPointTemplate;
    std::array<Ref<Object>, 2> PosInstaJudgingPoints, PosToGoJudgingPoints, ParticlesCollectPoint;
    std::vector<Ref<Object>> LikePics;
    /// The panel of a win, then that of a tie or a loss.
    std::array<Ref<Object>, 2> WinLoseTiePanel;
    Ref<Text> ScoreWinPanel;
    /// On the panel of a tie or a loss: the coins of a tie, hidden after a loss.
    Ref<Text> ScoreTiePanel;
    Ref<FlyElementsControl> WinFlyCoin;
    Ref<AudioSource> ContestAS;
    /// Win, tie or loss, start, name roll, entrance.
    std::array<Asset<AudioClip>, 5> WinloseClips;
    int NuviPoints = 0;
    int OponentPoints = 0;

    void EDContest(bool open);
    void StartContest();
    void GoContest();
    Sequence CollectAfterContest();
    /// Ends whatever runs, and gives the wardrobe back.
    void ResetAllValues();
    void PlayParticleContest(int side);
    void CallTimerCountDown();
    void CallClock() { Start(TurnClock()); }
    void ContestPlaySound(int clip);
    Sequence RandomMeshesOponent();

private:
    enum class Stage { Closed, Open, Drawing, Judging };
    static constexpr int kTimerStart = 21;

    void ShowPanel(int panel);
    Sequence CloseCurtain();
    Sequence Open();
    Sequence Begin();
    Sequence RollNames();
    Sequence Judge();
    int Award(int side, int least);
    Sequence GiveVerdict();
    Sequence CountDown();
    Sequence TurnClock();

    Stage stage_ = Stage::Closed;
    int Timer = kTimerStart;
    float clockZstart = 0;
    bool CalledCollect = false;
    /// The coins of the verdict on show, held due in the purse until they are collected.
    int shownAsWon_ = 0;
};

}  // namespace nuvi
