#pragma once

#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

/// The river game: the rider stands on a stack that a finger steers. Loose floats add to it, obstacles take from it.
class CubeSurfManager : public MiniGameManager {
public:
    enum Clip { kAdded, kLost };

    static inline Ref<CubeSurfManager> Instance;
    /// Presses since the round began.
    static inline PerRun<int> firstClick{0};
    static void Describe(Schema<CubeSurfManager>& schema);
    CubeSurfManager() : MiniGameManager({.hintTimeScale = 0.1f}) {}

    Ref<Object> Player;
    /// The root of the stack. Its only children are the rider and the floats.
    Ref<Object> PlayerBoxPos;
    Template BoxPlayer;
    Template Box;
    std::vector<Template> Obstacles;
    Ref<Object> PosInstaObstacles;
    std::vector<Ref<Object>> PosInstaBox;
    std::vector<Template> EnvironmentObst;
    std::array<Ref<Object>, 4> EnvironmentObstPos;

    void InstaBoxes() { Box.Make(Random::Pick(PosInstaBox)); }
    void InstaObstacles() { Random::Pick(Obstacles).Make(PosInstaObstacles); }
    Sequence InstaEnvironmentObjects();
    /// A loose float has reached the stack.
    void InstaBoxAndMovePlayer();
    Ref<Object> InstaBoxPlayer() { return BoxPlayer.Make(PlayerBoxPos); }
    /// In a moment, loses the round if the rider has no float left.
    void CheckHowMuchHave();
    void LoseRound();
    void DestroyAllObjects();

    void OnCreate() override;
    void OnFrame() override;

private:
    void PlayAgain() override;
    void StartSpawns();
    /// Keeps the stack within the river's banks.
    void ClampPosX();
    void firstInstaInvoke();
};

}  // namespace nuvi
