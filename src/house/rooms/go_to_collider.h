#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace nuvi {

/// A thing in a room that opens something a moment after it is tapped.
class GoToCollider : public Component {
public:
    static void Describe(Schema<GoToCollider>& schema);

    /// One of the words that go_to_collider.cpp knows, or a scene to load over the house.
    std::string Scene;

    bool Rules() const;
    /// The house that a gift holds for its video is free again once the child reaches it, by a touch or the back
    /// key: a video comes over the house, and one that she leaves unwatched brings no answer.
    static void FreeAfterVideo();
    static void AwaitVideo() { videoAwaited = true; }
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// It spends a video, and so takes only a deliberate tap.
    bool Pays() const;

    Sequence WaitSec();
    void Bounce();
    void Open();
    void OpenScene() const;

    /// The thing whose tap is waiting to act. One at a time.
    static inline Ref<GoToCollider> clicked;
    /// A gift's video was asked for, and the house is held for it.
    static inline PerRun<bool> videoAwaited{false};
    DeliberateTap tap_;
    /// The tap that it acts on, as it was when the finger was lifted.
    DeliberateTap heard_;
};

}  // namespace nuvi
