#pragma once

#include "minigames/crossing/street.h"
#include "minigames/frame/mini_game_control.h"
#include "platform/scene/event.h"
#include "services/sound/audio_scriptable.h"

namespace nuvi {

/// The crossing game: while the finger is held, a file of pets runs over the next road, one after another.
class RiduVezoroManager : public MiniGame {
public:
    enum Clip { kRun, kHit, kWon };

    static inline Ref<RiduVezoroManager> instance;
    /// Empty until Play makes it.
    static inline Ref<MiniGameControl> MiniGamePanel;
    /// The number of roads; it also divides the cars' times.
    static inline PerRun<int> Level{1};
    /// The platform that they stand on, and the next to run.
    static inline PerRun<int> WhichSlot{0};
    static inline PerRun<int> CurrentChar{0};
    static inline PerRun<bool> Clicked{false};
    static inline PerRun<bool> IsFinished{false};
    /// Crossings since the launch.
    static inline PerRun<int> Score{0};
    static void Describe(Schema<RiduVezoroManager>& schema);

    Ref<Object> CaseForCharacters;
    Ref<Object> CaseForSlots;
    Ref<Object> CaseForObs;
    std::vector<Template> CharacterPrefabs;
    Template PrefabSlot;
    Template EndSlot;
    Template ObstacleSlot;
    Ref<Object> CamRoot;
    Template PrefabUI;
    SourcePool AudioSrcs;
    std::vector<Asset<AudioClip>> Clips;
    std::vector<Ref<Object>> FingerTuts;
    Ref<Object> Splash;
    Ref<Text> CollectText;
    int HowMuchCoins = 0;
    /// For each level won.
    int CollectPoints = 1;
    Event<> scored;
    /// The front one first.
    std::vector<Ref<CubeMovement>> CharacterList;

    /// Shows the splash, or starts a round.
    void EdSplash(bool shown);
    void CallOnContinue() { BuildLevel(Level, 0); }
    /// The finger goes down or up.
    void Click(bool held);
    void Close();
    Sequence ResetScene();
    void EDFingerTut(int index);
    void EDAllFingers(bool shown) { FingerTuts.at(0)->Parent()->SetActive(shown); }
    void CollectPoint() { MiniGameControl::Points = *Score; }
    void MoveCharSingle(int index);
    /// The last of the file has arrived.
    void MoveLastOne();
    /// Stops the file and loses the round. False when it is lost already.
    bool Hit();
    bool CanMove() const;
    void PlaySound(int index, float volume, float delay);

    void ShowSplash() override { EdSplash(true); }
    void ContinueGame() override { CallOnContinue(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void CreateUI();
    void BuildLevel(int roads, float delay);
    Sequence WaitCreateLevel(int roads, float delay);
    void CreateChar(int count);
    Ref<RiduVezoroSlot> CreateStrip(const Template& strip, Ref<Object> holder, int pieces);
    void Finish();
    void ShowPoints();

    std::vector<Ref<RiduVezoroSlot>> ListOfSlots;
    float Xvalue = 0;
    float Timmer = 0;
    bool hit_ = false;
    SequenceId building_;
};

}  // namespace nuvi
