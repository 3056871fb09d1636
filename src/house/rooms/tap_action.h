#pragma once

#include "platform/scene/event.h"
#include "platform/ui/button.h"

namespace nuvi {

/// A thing in the house that bounces when it is tapped and runs its actions, while nothing else is open.
class TapAction : public Component {
public:
    static void Describe(Schema<TapAction>& schema);

    Event<> click;
    /// It spends a video or coins, and takes only a deliberate tap.
    bool deliberate = false;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerClick() override;
    void OnLateFrame() override;

private:
    DeliberateTap tap_;
};

}  // namespace nuvi
