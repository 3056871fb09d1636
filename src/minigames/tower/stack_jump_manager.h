#pragma once

#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

/// The tower game: blocks slide in from the sides, each higher than the last, and a tap jumps onto them.
/// Its lengths are local to a scaled parent.
class StackJumpManager : public MiniGameManager {
public:
    enum Clip { kJump, kLost, kPoint };

    static inline Ref<StackJumpManager> Instance;
    static void Describe(Schema<StackJumpManager>& schema);
    StackJumpManager() : MiniGameManager({.pointSound = kPoint}) {}

    /// For each theme, the block from the left and the one from the right.
    std::array<Template, 2> Obstacle;
    std::array<Template, 2> Obstacle1;
    std::array<Template, 2> Obstacle2;
    std::array<Ref<Object>, 2> ObstacleInstaPos;
    std::array<Template, 3> Ground;
    /// Its first child is for good.
    Ref<Object> HolderGround;
    Ref<Object> groundStartPos;
    Ref<Object> Player;
    Ref<Object> Smile;
    std::vector<Ref<Object>> BGs;

    void InstaObjects();
    void InstaGround() { Ground.at(whichObst).MakeAt(groundStartPos->Position(), HolderGround); }
    void BGsRandom() { ShowOnly(BGs, Random::Range(0, static_cast<int>(BGs.size()))); }
    void SmilePlayer();

    void OnCreate() override;
    void OnStart() override;

private:
    void PlayAgain() override;
    void DrawTheme();

    int whichObst = 0;
    Vec3 StartPos;
    /// The height of the last block.
    float yAxis = 0;
};

}  // namespace nuvi
