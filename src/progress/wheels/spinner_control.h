#pragma once

#include "progress/wheels/wheel.h"

namespace nuvi {

class LevelUpChestManager;

/// The house's prize wheel: coins (`What` 0, `HowMuch` of them) or a food (`What` 2, `HowMuch` its id).
class SpinnerControl : public Wheel {
public:
    static inline Ref<SpinnerControl> instance;
    static void Describe(Schema<SpinnerControl>& schema);

    Ref<Object> CollectButton;
    Ref<Object> DoubleButton;

    void WVDouble();
    /// Pays the prize that is waiting, twice over after a video, and closes.
    void CollectCallIt(bool watchvideo);
    Sequence WaitRewardWatchVideoToSpinAgain();
    void RewardWatchVideoToSpinAgain() { Start(WaitRewardWatchVideoToSpinAgain()); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    Prize PrizeOf(const Collection& row) const override;
    void OnOpen() override;
    Sequence OnStopped() override;
    Sequence OfferDueTurn();

    bool prizeWaiting_ = false;
};

/// The wheel in the level-up chest: the next item of a class (`What` the room, `HowMuch` the class), or coins when
/// all of them are owned. It opens when its object is shown.
class SpinnerControl1 : public Wheel {
public:
    static void Describe(Schema<SpinnerControl1>& schema);

    Ref<LevelUpChestManager> LevelUpChestMng;

    void OnEnable() override { SpinnerED(true); }

private:
    Prize PrizeOf(const Collection& row) const override;
    void OnOpen() override;
    Sequence OnStopped() override;
};

}  // namespace nuvi
