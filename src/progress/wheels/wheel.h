#pragma once

#include "house/items/food_scriptable.h"
#include "platform/tween/tween.h"

namespace nuvi {

class Animator;
class FlyElementsControl;
class Image;
class Text;

/// One sector of a wheel. Each wheel says what its two numbers mean.
struct Collection {
    int What = 0;
    int HowMuch = 0;

    static void Describe(Schema<Collection>& schema) { NUVI_FIELDS(schema, What, HowMuch); }
};

/// What the two lucky wheels share. The prize is drawn when the wheel opens; row 6 is never drawn, so it repeats
/// another.
class Wheel : public Component {
public:
    static constexpr int kRows = 8;
    static void Describe(Schema<Wheel>& schema);

    Ref<Object> SpinnerPanel;
    /// Turns the face: still in "Enter", spinning in "Loop".
    Ref<Animator> Rotate;
    /// The face's parent, whose angle decides where it stops.
    Ref<Object> RotateControl;
    Ref<Object> SpinBttn;
    std::array<Collection, kRows> ListWhatGet;
    /// Each has a picture and a number below it.
    std::array<Ref<Object>, kRows> sectors;
    Asset<FoodScriptable> FoodCollection;
    Ref<Object> Particle;
    Ref<FlyElementsControl> CoinFly;
    /// Only shows.
    Ref<FlyElementsControl> FoodFly;
    /// Holds up what the wheel stopped on, from its stop until the panel closes: its child "Won" has a picture and
    /// a number, like a sector.
    Ref<Object> WonPrize;

    void SpinnerED(bool open) { Start(WaitSpin(open)); }
    Sequence WaitSpin(bool open);
    /// Once for each opening.
    void SpinIt();
    void SetRotateControl();
    void CollectFood(int food) { FoodCollection->BuyElement(food); }
    void CollectWard() { CollectFood(food::kEnergyPotion); }
    /// Where the pointer will stop, or has stopped.
    int StopPlace() const { return stopPlace_; }

protected:
    /// A row as the child sees it: a picture, or else so many coins.
    struct Prize {
        Asset<Sprite> picture;
        int coins = 0;
    };

    virtual Prize PrizeOf(const Collection& row) const = 0;
    virtual void OnOpen() {}
    /// Follows the sound of the wheel coming to rest.
    virtual Sequence OnStopped() = 0;

    const Collection& Won() const { return ListWhatGet[WhatCollect]; }
    /// Where the pointer will stop: a place from 0 to `kRows` - 1.
    void StopAt(int place);
    /// Once shown, a turn is hers until its prize is paid, and stops where it stopped before: `key` in the save
    /// file holds its place meanwhile.
    void HoldTurn(const char* key);
    /// A turn that she has been given and that the wheel has not shown yet is hers from now: `key` holds where it
    /// will stop, so that a kill before the wheel opens leaves it due.
    void OweTurn(const char* key);
    /// Holds the prize up as paid, so many times over, and flies it to the top bar; only coins are paid by that.
    void ShowOff(const Prize& prize, int times);

private:
    Sequence Spin();
    void ShowPrizes();
    /// Sets a picture and the number below it: so many coins, or so many of the thing.
    void ShowPrize(Object& where, const Prize& prize, int times = 1) const;

    int WhatCollect = 0;
    int stopPlace_ = 0;
    bool spun_ = true;
    Tween slowing_;
};

}  // namespace nuvi
