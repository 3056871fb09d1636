#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace nuvi {

class Image;

/// A value set by the finger's place along its object's rectangle; not interactable, it is a progress bar.
class Slider : public Component {
public:
    static void Describe(Schema<Slider>& schema);

    /// Also when code sets the value.
    Event<float> changed;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    bool interactable = true;
    /// Its `fill` follows the value.
    Ref<Image> fill;
    /// A child that is moved from end to end.
    Ref<Object> handle;

    float Value() const { return Allowed(value_); }
    void SetValue(float value);
    /// From 0 at `min` to 1 at `max`.
    float Fraction() const { return max > min ? (Value() - min) / (max - min) : 0; }

    void OnStart() override { Show(); }
    void OnLateFrame() override { Show(); }
    void OnPointerDown() override { OnPointerDrag(); }
    void OnPointerDrag() override;

private:
    float Allowed(float value) const;
    void Show() const;

    float value_ = 0;
};

}  // namespace nuvi
