#pragma once

#include "platform/scene/event.h"

namespace nuvi {

/// A thing in the house that bounces when it is tapped and runs its actions, while nothing else is open.
class TapAction : public Component {
public:
    static void Describe(Schema<TapAction>& schema);

    Event<> click;

    void OnPointerClick() override;
};

}  // namespace nuvi
