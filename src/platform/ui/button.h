#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// Its object's rectangle and every picture below it can be pressed. It is only drawn smaller under the finger, so
/// its transform stays free for animations.
class Button : public Component {
public:
    static void Describe(Schema<Button>& schema);

    /// Called when any button that is not `silent` is pressed.
    static inline PerRun<std::function<void()>> pressSound;

    Event<> click;
    bool interactable = true;
    /// Looks greyed while it is not interactable.
    bool dims = true;
    bool silent = false;
    /// Its size under the finger; 1 for a backdrop.
    float pressedScale = 0.9f;
    /// Takes presses this far outside its rectangle.
    Vec2 padding{0};
    /// The back key presses it too, while a finger could: the way out of its screen.
    bool backKey = false;

    float DrawnScale() const { return 1 + (pressedScale - 1) * depth_; }

    void OnPointerDown() override;
    void OnPointerClick() override;
    void OnPointerUp() override { held_ = false; }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Shown, interactable, and a press on it would reach it rather than something over it.
    bool CanBePressed() const;

    bool held_ = false;
    float depth_ = 0;
};

}  // namespace nuvi
