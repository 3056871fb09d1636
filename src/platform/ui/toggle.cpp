/*
 * Switches a button's state on a click and keeps its group to one. Taps and code both end in
 * SetOn, which turns the others off before it shows and reports its own change.
 */
#include "platform/ui/toggle.h"

namespace nuvi {

void Toggle::Describe(Schema<Toggle>& schema) {
    NUVI_FIELDS(schema, changed, whenOn, whenOff);
    schema.Property<&Toggle::IsOn, &Toggle::SetOn>("on");
    NUVI_OPERATIONS(schema, SetOn);
    schema.Inherit<Button>();
}

void Toggle::OnCreate() {
    created_ = true;
    click.Add(this, [this] { Flip(); });
    Show();
}

void Toggle::Flip() {
    const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>();
    if (!on_ || !group || group->allowNone) SetOn(!on_);
}

void Toggle::SetOn(bool on) {
    // Before OnCreate the state is only stored, with no event; OnCreate then shows it.
    if (std::exchange(on_, on) == on || !created_) return;
    if (const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Owner().GetAllInTree<Toggle>()) {
            // Toggles that belong to a group nested inside this one are left alone.
            if (other.Pointer() != this && other->Owner().GetInParents<ToggleGroup>() == group) other->SetOn(false);
        }
    }
    Show();
    changed(on);
}

void Toggle::Show() const {
    SetActive(whenOn, on_);
    SetActive(whenOff, !on_);
}

}  // namespace nuvi
