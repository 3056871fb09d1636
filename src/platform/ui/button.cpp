#include "platform/ui/button.h"

namespace nuvi {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    NUVI_FIELDS(schema, click, interactable, dims, silent, pressedScale, padding);
}

void Button::OnPointerDown() {
    held_ = interactable;
    if (held_ && !silent && *pressSound) (*pressSound)();
}

void Button::OnPointerClick() {
    if (held_ && interactable) click();
}

void Button::OnLateFrame() { depth_ = Clamp01(depth_ + Time::RealDelta() / (held_ ? kSinkSeconds : -kRiseSeconds)); }

void Button::OnDisable() {
    held_ = false;
    depth_ = 0;
}

}  // namespace nuvi
