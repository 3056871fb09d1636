#pragma once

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
    DeliberateTap tap_;
    /// The tap that it acts on, as it was when the finger was lifted.
    DeliberateTap heard_;
};

}  // namespace nuvi
