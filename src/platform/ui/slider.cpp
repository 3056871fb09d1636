/*
 * Stores the value as given and limits it at each reading, so a later change of range or rounding
 * takes effect by itself. Presses and drags go through SetValue like code does, and Show moves the
 * fill and handle to match.
 */
#include "platform/ui/slider.h"

#include "platform/input/pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace nuvi {

void Slider::Describe(Schema<Slider>& schema) {
    NUVI_FIELDS(schema, changed, min, max, wholeNumbers, vertical, interactable, fill, handle);
    schema.Property<&Slider::Value, &Slider::SetValue>("value");
    NUVI_OPERATIONS(schema, SetValue);
}

float Slider::Allowed(float value) const {
    // Clamped after rounding, so the ends hold even if they are not whole. A reversed range yields
    // `min`.
    return std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    const float before = Value();
    // Kept as given, since the range may be set after it.
    value_ = value;
    // Compares limited values: in a range to 1, going from 1 to 5 is no change.
    if (IsLive() && Value() != before) changed(Value());
}

void Slider::OnPointerDrag() {
    const Rect area = AreaOf(Owner());
    const std::optional<Vec2> point = Canvas::ScreenToLocal(Owner(), Pointer::Position());
    if (!interactable || !point || area.Empty()) return;
    SetValue(Lerp(min, max, ((*point - area.min) / area.Size())[vertical]));
}

void Slider::Show() const {
    if (fill) fill->fill = Fraction();
    if (!handle) return;
    Vec3 position = handle->LocalPosition();
    // Measured from the middle: 0.75 of a length of 200 is 50.
    position[vertical] = (Fraction() - 0.5f) * AreaOf(Owner()).Size()[vertical];
    handle->SetLocalPosition(position);
}

}  // namespace nuvi
