#pragma once

#include "platform/scene/component.h"

namespace nuvi {

/// A thing in a room that opens something a moment after it is tapped.
class GoToCollider : public Component {
public:
    static void Describe(Schema<GoToCollider>& schema);

    /// One of the words that go_to_collider.cpp knows, or a scene to load over the house.
    std::string Scene;

    bool Rules() const;
    void OnPointerUp() override;
    void OnDisable() override;

private:
    Sequence WaitSec();
    void Bounce();
    void Open();
    void OpenScene() const;

    /// The thing whose tap is waiting to act. One at a time.
    static inline Ref<GoToCollider> clicked;
};

}  // namespace nuvi
