#include "platform/ui/button.h"

#include "platform/input/pointer.h"
#include "platform/ui/refusal.h"

namespace nuvi {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    NUVI_FIELDS(schema, click, interactable, dims, silent, pressedScale, padding, backKey);
}

void Button::OnPointerDown() {
    held_ = interactable;
    if (held_ && !silent && *pressSound) (*pressSound)();
}

void Button::OnPointerClick() {
    if (!held_ || !interactable) return;
    NoteTapped(Owner());
    click();
}

void Button::OnFrame() {
    if (!backKey || !interactable || !Keys::Back() || !CanBePressed() || !Keys::TakeBack()) return;
    if (!silent && *pressSound) (*pressSound)();
    NoteTapped(Owner());
    click();
}

bool Button::CanBePressed() const {
    for (PointerSurface* surface : Use<Input>().Surfaces()) {
        for (const Vec2& point : surface->TouchPoints(Owner())) {
            const Ref<Object> hit = Use<Input>().Pick(point);
            if (hit && hit->IsWithin(Owner())) return true;
        }
    }
    return false;
}

void Button::OnLateFrame() { depth_ = Clamp01(depth_ + Time::RealDelta() / (held_ ? kSinkSeconds : -kRiseSeconds)); }

void Button::OnDisable() {
    held_ = false;
    depth_ = 0;
}

}  // namespace nuvi
