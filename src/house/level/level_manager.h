#pragma once

#include "platform/core/per_run.h"
#include "platform/tween/tween.h"

namespace nuvi {

class Animator;
class Image;
class Text;

/// Nuvi's level and the bar that care fills. A full bar leads to the level-up panel, the birthday and the chest.
class LevelManager : public Component {
public:
    static constexpr int kOrder = -20;
    static constexpr int kHighestLevel = 30;
    static constexpr float kFullBar = 100;
    /// In the save file, from a level-up until the chest's wheel has paid: `kChestDue` while the chest has paid
    /// nothing yet, `kWheelDue` once its coins and its food are hers.
    static constexpr auto kChestDueKey = "LevelUpChestDue";
    static constexpr int kChestDue = 1;
    static constexpr int kWheelDue = 2;

    static inline PerRun<int> Level{1};
    static inline PerRun<float> LevelFloat{0};
    /// A level-up is under way, up to the return from its birthday.
    static inline PerRun<bool> AlreadyGoToBirthday{false};
    static void Describe(Schema<LevelManager>& schema);

    Ref<Object> LevelUpPanel;
    /// What experience counts for at levels up to 3, 4 and 5, 6, 7 and 8, and from 9 on.
    std::array<float, 5> LevelPrecents{};
    std::vector<Ref<Text>> TextLevel;
    Ref<Image> FillImg;
    Ref<Animator> LightAnimator;
    /// The chest's panel.
    Ref<Object> EventCollectOffer;

    /// Experience from caring, scaled by the level. It is stored at once; the bar follows.
    void AdLevelFloatDirect(float experience);
    /// Unscaled, and with the level-up at once. At level 1 that is only the chest.
    void AdToLevelFloat(float points);
    void EDLevel(bool open);
    void EDLevelUpChest(bool open) { Start(open ? OpenChest() : CloseChest()); }

    void UpdateLevel();
    void SetCurrentPrecent();
    void CheckCanLevelUp();
    void PlayLightAnimator(bool lit);

    void OnCreate() override;
    void OnStart() override;

private:
    /// Caps a full bar, and tells whether a level-up may begin now.
    bool IsReadyToLevelUp();
    void StartBirthday();
    void SetBar(float points);
    void Show();
    Sequence OpenChest();
    Sequence OpenDueChest();
    Sequence CloseChest();
    Sequence LevelUpWhenFree();

    float CurrentPrecent = 1.5f;
    Tween filling_;
    SequenceId levelUpWhenFree_{};
};

/// On the level-up panel, whose animation ends by calling the birthday.
class LevelAnimEvents : public Component {
public:
    static void Describe(Schema<LevelAnimEvents>& schema);
    void CallBirthday();
};

}  // namespace nuvi
