/*
 * Steers the stack with the finger, drifts floats, obstacles and scenery along the river, and
 * tells CubeSurfManager of the collisions that matter to the round. A loose float that meets the
 * stack is destroyed and the manager takes over from there, while a knocked float leaves and has
 * the manager count what remains. The tag of the other object decides what a collision means.
 */
#include "minigames/river/river_things.h"

#include "minigames/river/cube_surf_manager.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"

namespace nuvi {
namespace {

constexpr float kCurrent = 8;
constexpr float kSteerSpeed = 7;
constexpr float kKnockSeconds = 0.1f;
constexpr auto kObstacleTag = "obstacle";
constexpr auto kEndOfRiverTag = "destroyObj";

void Drift(Object& object, float speed) {
    object.SetPosition(object.Position() - object.Rotation() * kForward * speed * Time::Delta());
}

}  // namespace

Vec3 PlayerMove::FingerPoint() const { return Camera::Main()->ScreenToWorld({Pointer::Position().x, 0}, mZcord); }

void PlayerMove::OnPointerDown() {
    mZcord = Camera::Main()->WorldToScreen(Owner().Position()).z;
    // FingerPoint() uses mZcord, so the depth has to be set first. The offset keeps the stack from
    // jumping to the finger.
    mOffset = Owner().Position() - FingerPoint();
}

void PlayerMove::OnPointerDrag() {
    if (!MiniGameControl::IsPlaying()) return;
    // Real time keeps the steering at full speed while the clock is slowed: at most 0.14 units in
    // a 0.02 second frame.
    Owner().SetPosition(MoveTowards(Owner().Position(), FingerPoint() + mOffset, kSteerSpeed * Time::RealDelta()));
}

void PlayerMove::OnCollisionEnter(const Collision& collision) {
    if (collision.other->tag == kObstacleTag || collision.other->tag == "ground")
        CubeSurfManager::Instance->LoseRound();
}

void BoxPlayer::OnCollisionEnter(const Collision& collision) {
    if (collision.other->tag == "pool") Owner().Destroy();
    if (collision.other->tag != kObstacleTag) return;
    // This has to stay shorter than the 0.15 second wait in CheckHowMuchHave(), or the knocked
    // float would still be counted.
    Owner().DestroyAfter(kKnockSeconds);
    CubeSurfManager::Instance->CheckHowMuchHave();
    knocked();
}

void BoxMove::OnFrame() { Drift(Owner(), kCurrent); }

void BoxMove::OnCollisionEnter(const Collision& collision) {
    if (collision.other->tag == "insta" && !Obstacle) {
        Owner().Destroy();
        CubeSurfManager::Instance->InstaBoxAndMovePlayer();
    } else if (collision.other->tag == kEndOfRiverTag) {
        Owner().Destroy();
        CubeSurfManager::Instance->CheckHowMuchHave();
    }
}

void EnvironmentMove::OnFrame() { Drift(Owner(), stone ? -kCurrent : kCurrent); }

void EnvironmentMove::OnCollisionEnter(const Collision& collision) {
    if (collision.other->tag == kEndOfRiverTag) Owner().Destroy();
}

void PointTrigger::OnTriggerEnter(Ref<Object> other) {
    if (other->tag != "Player") return;
    Owner().Destroy();
    CubeSurfManager::Instance->CollectPoint();
}

}  // namespace nuvi
