#pragma once

#include "platform/scene/component.h"

namespace nuvi {

class Animator;
class FlyElementsControl;
class Text;

/// A panel with a lump of coins, which a video multiplies by where a swinging needle stops.
/// The house has two: the welcome gift, and the coins of a deep link.
class Collect50k : public Component {
public:
    static void Describe(Schema<Collect50k>& schema);

    bool DeepLinkPanel = false;
    int StartCoins = 1000;
    Ref<FlyElementsControl> FlyCoin;
    Ref<Object> ParticleClick;
    Ref<Text> HowmuchCollect;
    Ref<Object> DoubleButton;
    Ref<Object> CollectButton;
    Ref<Object> CollectNoVWBttn;
    /// Swings the needle.
    Ref<Animator> Slider;
    Ref<Object> Rotator;

    void WVReward();
    void ClickCollect() { Start(Collect(1)); }
    void CollectWVReward() { Start(Collect(MultiplierAt(currentRotation))); }
    static bool IsInRange(float value, int min, int max) { return value >= min && value <= max; }
    static int MultiplierAt(float degrees);

    void OnEnable() override { Start(Offer()); }

private:
    Sequence Offer();
    Sequence Collect(int Multi);
    void HideButtons();

    float currentRotation = 0;
    bool collected_ = false;
};

}  // namespace nuvi
