#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

/// Fades its object and all below it, or keeps presses from them.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema) { NUVI_FIELDS(schema, alpha, interactable, blocks, closing); }

    float alpha = 1;
    /// While false nothing in it reacts, but it still covers what is behind.
    bool interactable = true;
    /// While false presses pass through it.
    bool blocks = true;
    /// Like not being interactable, until the group is next enabled.
    bool closing = false;

    void OnEnable() override { closing = false; }
};

}  // namespace nuvi
