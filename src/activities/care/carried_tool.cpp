/*
 * Carries a tool from its place to the zone and on to the work point. A press takes hold, a drag
 * into the zone sets IsEnter, and the release then either starts Work or sends the tool back;
 * OnFrame makes the movements. CanControl is shared by the tools, so while it is false no other
 * can be picked up.
 */
#include "activities/care/carried_tool.h"

#include "platform/render/camera.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace {

constexpr float kReturnSpeed = 20;
constexpr float kGlideSpeed = 5;

}  // namespace

void CarriedTool::OnEnable() {
    // Home is recorded once, on the first enabling. Later ones put the tool back there, even if it
    // was disabled halfway.
    if (!StartPos) StartPos = Owner().LocalPosition();
    Owner().SetLocalPosition(*StartPos);
    held_ = IsEnter = canBack = false;
    CanControl = true;
}

void CarriedTool::OnPointerDown() {
    // A tool still flying back, or one that has arrived, cannot be taken hold of.
    held_ = *CanControl && !canBack && !IsEnter;
    if (held_) grab_ = Grab::Of(Owner(), *Camera::Main());
}

void CarriedTool::OnPointerDrag() {
    if (!held_ || IsEnter) return;
    Owner().SetPosition(grab_.Target(*Camera::Main()));
    const Vec3 inZone = zone->ToLocal(Owner().Position());
    // Measured in the zone's own space, so its scale sets the size: a local x of 0.4 is inside,
    // 0.5 is not.
    IsEnter = std::abs(inZone.x) < 0.5f && std::abs(inZone.y) < 0.5f;
    if (IsEnter) Arrive();
}

void CarriedTool::OnPointerUp() {
    if (!std::exchange(held_, false)) return;
    canBack = !IsEnter;
    if (canBack) return;
    // Cleared before Work, so that Work or what follows it can set it again.
    CanControl = false;
    Work();
}

void CarriedTool::OnFrame() {
    Object& tool = Owner();
    if (canBack) {
        tool.SetLocalPosition(MoveTowards(tool.LocalPosition(), *StartPos, kReturnSpeed * Time::Delta()));
        canBack = tool.LocalPosition() != *StartPos;
    } else if (IsEnter) {
        tool.SetPosition(MoveTowards(tool.Position(), workPoint->Position(), kGlideSpeed * Time::Delta()));
    }
}

}  // namespace nuvi
