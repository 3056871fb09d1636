#pragma once

#include "house/items/food_scriptable.h"

namespace nuvi {

class Animator;
class AudioSource;
class FlyElementsControl;
class Image;
class Text;

/// The chest that ends a level-up. Three taps bring coins, a food and a wheel, paced by the events of its animation.
class LevelUpChestManager : public Component {
public:
    static void Describe(Schema<LevelUpChestManager>& schema);
    static constexpr int kSteps = 3;
    /// The state of each step, from 1 to `kSteps`.
    static std::string StepState(int step) { return std::to_string(step) + "Click"; }

    Ref<AudioSource> BgSource;
    /// With the states of the steps.
    Ref<Animator> ChestAnim;
    Ref<Text> CoinText;
    Ref<FlyElementsControl> FlyCoin;
    Ref<Image> ImgFood;
    Asset<FoodScriptable> FoodList;
    Ref<FlyElementsControl> FlyFood;
    Ref<Object> LuckySpin;
    Ref<Object> ClickCardButton;
    Ref<Animator> Bgs;

    /// The next step; while one still plays, it is hurried.
    void Click();
    void CloseMe() { Start(Close()); }
    void GenerateCoin();
    void GenerateFood();
    void SetBgSource(bool playing);

    // Animation events.
    void SetClick(bool allowed) { CanClick = allowed; }
    void Speedup(int scale) { Time::SetScale(static_cast<float>(scale)); }
    void CollectCoins();
    void CollectFood();
    void CollectLuckySpin();

    void OnEnable() override;
    void OnDisable() override { Time::SetScale(1); }

private:
    Sequence Close();

    bool CanClick = false;
    int Step = 0;
    int shownAsWon_ = 0;
};

}  // namespace nuvi
