#pragma once

#include "minigames/bubbles/bubble_control.h"
#include "minigames/frame/mini_game_manager.h"

namespace nuvi {

class LineRenderer;

/// The bubble game: a finger chains neighbours of one colour, and three or more pop for one move.
class ZurazaZozirManager : public MiniGameManager {
public:
    static constexpr int kColors = 5;
    static constexpr int kDestroyerEffect = 5;
    static constexpr int kBombEffect = 6;
    static constexpr int kMoves = 10;
    static constexpr auto kBubbleTag = "Finish";

    static inline Ref<ZurazaZozirManager> instance;
    /// While one of a kind is on the board, no other is made.
    static inline PerRun<bool> HaveColor{true};
    static inline PerRun<bool> HaveDestoyer{true};
    static inline PerRun<bool> HaveNumber{true};
    static inline PerRun<int> Steps{kMoves};
    static void Describe(Schema<ZurazaZozirManager>& schema);
    ZurazaZozirManager() : MiniGameManager({}) {}

    Ref<LineRenderer> Line;
    Ref<Text> TextSteps;
    std::array<Asset<Sprite>, kColors> ListNormal;
    std::array<Asset<Sprite>, kColors> ListSelected;
    Ref<Object> Mask;
    /// The starting board, with one of each special bubble.
    Template FirstPrefab;
    std::array<Template, kColors> Prefabs;
    Template Destroyer;
    Template Color;
    /// The number badge; its second child shows the number.
    Template StepObj;
    std::array<Template, kBombEffect + 1> Particles;
    /// The board.
    Ref<Object> CaseFor;

    void EDSplash(bool shown) override;
    /// Counts a new bubble; every ninth scores.
    void CollectPoint() override;
    void StepAd(int moves);
    /// Drops a new bubble onto the board.
    void CreatePrefab();
    /// Sets a colour bomb off.
    void ColorDestoyer();
    /// Removes a bubble, with its effect and its extra moves, and drops another.
    void Pop(BubbleControl& bubble);
    void ShowEffect(int index, const BubbleControl& where);
    void ResetGame();
    /// Three plain bubbles that make a chain, in order; none when the board has no move.
    std::vector<Ref<BubbleControl>> FindChain(bool ofOneColor = true) const;

    void OnCreate() override;
    void OnStart() override { Start(KeepPlayable()); }
    void OnFrame() override;

private:
    void PlayAgain() override;
    std::vector<Ref<BubbleControl>> Bubbles() const;
    void Touch(BubbleControl& bubble);
    void DrawChain();
    Sequence PopChain();
    Sequence KeepPlayable();

    std::vector<Ref<BubbleControl>> ListOfBubbles;
    Ref<BubbleControl> CurrectBall;
    bool Clicked = false;
    bool CanMouse = true;
    int Counter = 0;
};

}  // namespace nuvi
