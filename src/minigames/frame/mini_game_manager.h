#pragma once

#include "minigames/frame/mini_game_control.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"

namespace nuvi {

/// What the managers of seven games share: the frame, the splash, the first-time hint, points, sounds and leaving.
class MiniGameManager : public MiniGame {
public:
    static inline Ref<MiniGameControl> PanelsControl;
    static void Describe(Schema<MiniGameManager>& schema);

    Ref<Object> Splash;
    Ref<Text> CollectText;
    Template MiniGamePanels;
    /// The price of a continue.
    int HowMuchCoins = 0;
    /// For each scoring event.
    int CollectPoints = 1;
    std::vector<Asset<AudioClip>> ListOfSounds;
    Ref<Object> Tutorial;
    /// Shows the hint in every round.
    bool IsTest = false;
    /// For the scene's own reactions, such as a cheer.
    Event<> started;
    Event<> scored;
    Event<> lost;

    /// A press that is meant for the game: in this frame, during play, and not on a button.
    static bool Pressed();

    /// Shows the splash, or starts a round.
    virtual void EDSplash(bool shown);
    void EDTutorial(bool shown);
    virtual void CollectPoint();
    void RestartAll(bool reset, bool gameOver);
    void Close() { PanelsControl->Abandon(); }
    /// Replaces whatever the manager's own source plays.
    void PlaySound(int index, float delay = 0);
    /// Asks the frame for the game over.
    void Lose(float delay = 0.1f);

    void ShowSplash() override { EDSplash(true); }
    void ContinueGame() override { RestartAll(true, false); }

    void OnEnable() override;
    void OnFrame() override;

protected:
    struct Habits {
        /// The time scale while the hint is shown; nothing leaves it alone.
        std::optional<float> hintTimeScale;
        std::optional<int> pointSound;
    };

    explicit MiniGameManager(Habits habits) : habits_(habits) {}

    /// Resets the play, for a new round or a continue.
    virtual void PlayAgain() = 0;

private:
    /// Makes the frame, once a visit, with the game's name and price.
    void CreateMiniPanels();
    void ShowPoints();

    Habits habits_;
    float speedBeforeHint_ = 1;
};

/// Makes an effect where an object is, beside it in the tree and at the effect's own size.
void MakeEffect(const Template& effect, const Object& where);
/// Shows one of the objects and hides the others.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index);
void DestroyChildrenOf(const std::vector<Ref<Object>>& holders);
/// Shows an object for so much game time.
Sequence ShowFor(Ref<Object> object, float seconds);

}  // namespace nuvi
