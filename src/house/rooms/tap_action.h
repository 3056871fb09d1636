#pragma once

#include "platform/scene/event.h"
#include "platform/ui/button.h"
#include "services/sound/sounds.h"

namespace nuvi {

/// A thing in the house that bounces when it is tapped and runs its actions, while nothing else is open. One with no
/// actions only answers the child's finger.
class TapAction : public Component {
public:
    static void Describe(Schema<TapAction>& schema);

    Event<> click;
    Sound sound = Sound::Select;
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
