#include "house/character/feather_drag.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace nuvi {
namespace {

constexpr float kReturnSpeed = 10;
constexpr float kBottomEdgePixels = 101;

}  // namespace

void FeatherDrag::Describe(Schema<FeatherDrag>& schema) { NUVI_FIELDS(schema, LimitPos, Watch, ImgOFFeather); }

// Its home is taken once: caught on its way back, it would otherwise stay in mid-air for good.
void FeatherDrag::OnStart() {
    startPos = Owner().Position();
    startRot = Owner().Rotation();
}

void FeatherDrag::OnDisable() { SetHeld(false); }

void FeatherDrag::SetHeld(bool held) {
    if (std::exchange(canback, !held) == held) ImgOFFeather->order += held ? 1 : -1;
}

void FeatherDrag::OnPointerDown() {
    SetHeld(true);
    camDistance = Camera::Main()->WorldToScreen(Owner().Position()).z;
}

void FeatherDrag::OnPointerDrag() {
    // A flat feather turns in the screen's plane, with its tip along its y axis.
    const Vec3 aim = Watch->Position() - Owner().Position() / 1.1f;
    Owner().SetRotation(Euler({0, 0, glm::degrees(std::atan2(-aim.x, aim.y))}));

    Vec3 target = Camera::Main()->ScreenToWorld(Pointer::Position(), camDistance);
    if (Owner().Position().y <= LimitPos && Pointer::Position().y <= kBottomEdgePixels) target.y = LimitPos;
    Owner().SetPosition(target);
}

void FeatherDrag::OnPointerUp() { SetHeld(false); }

void FeatherDrag::OnFrame() {
    if (!canback) return;
    Owner().SetPosition(MoveTowards(Owner().Position(), startPos, kReturnSpeed * Time::Delta()));
    Owner().SetRotation(Lerp(Owner().Rotation(), startRot, kReturnSpeed * Time::Delta()));
}

void FeatherDrag::OnTriggerStay(Ref<Object> other) {
    if (!canback && other->name == "StomachCollider") house::Heroine().PlayAnim("Tickeling", 0);
}

}  // namespace nuvi
