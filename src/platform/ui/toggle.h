#pragma once

#include "platform/ui/button.h"

namespace nuvi {

/// Of the toggles below its object at most one is on.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema) { NUVI_FIELDS(schema, allowNone); }

    /// A tap may switch the one that is on off.
    bool allowNone = false;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    /// Also when code or its group switches it.
    Event<bool> changed;
    /// Shown in that state, and hidden in the other.
    std::vector<Ref<Object>> whenOn, whenOff;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    void OnCreate() override;

private:
    void Flip();
    void Show() const;

    bool on_ = false;
    bool created_ = false;
};

}  // namespace nuvi
