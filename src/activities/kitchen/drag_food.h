#pragma once

#include "activities/care/grab.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace nuvi {

class SpriteRenderer;
class WorldText;

/// A food on its plate, which the child drags to Nuvi's mouth.
class DragFood : public Component {
public:
    static void Describe(Schema<DragFood>& schema);

    Ref<SpriteRenderer> Shadow;
    int WhichOne = 0;
    int HowMuchAd = 0;

    /// Whether the need that this food serves has room for it.
    bool RulesToCanEat() const;
    void EatIt();

    void OnStart() override { StartPos = Owner().LocalPosition(); }
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Ref<Object> other) override;
    void OnTriggerExit(Ref<Object> other) override;
    void OnFrame() override;

private:
    enum class State { AtRest, Dragged, Returning, Eaten };

    Sequence WaitToCallNoEat();
    void FlyToMouth();
    /// At the end of its flight: the plates are set out again, without it.
    void CallRemoveItem() const;
    void GlideBack();

    State state_ = State::AtRest;
    bool refused_ = false;
    Grab grab_;
    Vec3 StartPos{0};
    /// How far her gaze is from straight ahead.
    float Distancee = 1;
    /// The mouth triggers that the food touches.
    std::vector<Ref<Object>> mouths_;
};

/// A plate with a food on it. It grows into its place in the row, and hides itself beyond the third.
class FoodHolder : public Component {
public:
    static constexpr int kPlatesShown = 3;
    static void Describe(Schema<FoodHolder>& schema);

    Ref<WorldText> count;
    Ref<DragFood> food;
    int WhichOne = 0;

    void SetIt(Asset<Sprite> picture, int id, int units, int amount);

    void OnEnable() override { Owner().SetLocalScale(0); }
    void OnFrame() override;
};

}  // namespace nuvi
