#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// Tells a deliberate tap from one of a finger that was busy with something else: the press begins once the object
/// has stood still on screen, shown and within reach, for `kStillSeconds`, and it ends on the object without a drag.
class DeliberateTap {
public:
    static constexpr float kStillSeconds = 1.5f;

    /// Once a frame, while the object is enabled; `takes` while it would take a press that reaches it.
    void Watch(const Object& object, bool takes);
    void Press();
    void Drag();
    /// Of the last press.
    bool Deliberate() const { return stillAtPress_ >= kStillSeconds && !wandered_; }
    float StillAtPress() const { return stillAtPress_; }
    bool Wandered() const { return wandered_; }

    /// A tap that something acted on, for the tools that watch play.
    struct Taken {
        Ref<Object> object;
        double at = -1;  ///< In real seconds.
        /// The thing takes only deliberate taps.
        bool demanded = false;
        bool deliberate = false;
        float stillAtPress = 0;
        bool wandered = false;
    };
    /// Those of the last tenth of a second, the latest last: two things may act on taps in one frame.
    static const std::vector<Taken>& Recent() { return *recent_; }
    /// Notes that `object` acts on this tap; `demanded` when it takes only deliberate ones.
    void Take(const Object& object, bool demanded) const;

private:
    static inline PerRun<std::vector<Taken>> recent_;

    std::optional<Vec2> place_;
    double stillSince_ = 0;
    int64_t watchedFrame_ = -2;
    float stillAtPress_ = 0;
    Vec2 start_{0};
    bool wandered_ = false;
};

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
    /// It takes only a deliberate tap (`DeliberateTap`): for what spends coins, diamonds or a video, or gives up a
    /// chance, on a screen that may come up under a finger that is busy with something else.
    bool deliberate = false;

    float DrawnScale() const { return 1 + (pressedScale - 1) * depth_; }

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerClick() override;
    void OnPointerUp() override { held_ = false; }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Shown, interactable, and a press on it would reach it rather than something over it.
    bool CanBePressed() const;

    DeliberateTap tap_;
    bool held_ = false;
    float depth_ = 0;
};

}  // namespace nuvi
