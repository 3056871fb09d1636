#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// Lets a shared animation reach actions that each object binds for itself: `call AnimationEventControl.CallEvent 0`.
class AnimationEventControl : public Component {
public:
    static void Describe(Schema<AnimationEventControl>& schema) {
        NUVI_FIELDS(schema, ListOfEvents);
        NUVI_OPERATIONS(schema, CallEvent);
    }

    std::vector<Event<>> ListOfEvents;

    /// An index outside the list is ignored.
    void CallEvent(int i) {
        if (i >= 0 && i < std::ssize(ListOfEvents)) ListOfEvents[i]();
    }
};

}  // namespace nuvi
