/*
 * Runs a round of the tower: a press throws the jumper up, a landing stops the block under her,
 * and touching a part tagged DeadStop ends the game with a push. TriggerPoint stops blocks and
 * scores them, while TriggerDetectSide leaves in X the direction that the final push takes. The
 * flags isGrounded and gameOver are shared by the whole run: the jump and the sign wait on both,
 * the scoring and the camera on gameOver.
 */
#include "minigames/tower/tower_things.h"

#include "minigames/tower/stack_jump_manager.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"

namespace nuvi {
namespace {

constexpr auto kFromLeft = "Obstacle";
constexpr auto kFromRight = "ObstacleR";
constexpr auto kGround = "ground";
constexpr float kJumpForce = 260;
constexpr float kPush = 200;
const Vec3 kCameraOffset{0, 600, -350};
/// Of the game's time, before a block's middle reaches her: a jump lands on it from the first to the second, and
/// the sign grows for so long before it.
constexpr float kLandsFrom = 1.25f;
constexpr float kLandsUntil = 0.8f;
constexpr float kGrows = 0.9f;
constexpr float kGrownBefore = 0.7f;
const Color kScoredTint = Color{255, 139, 138, 255} / 255.0f;

bool IsBlock(const Object& object) { return object.tag == kFromLeft || object.tag == kFromRight; }

void StopBlock(const Object& block) { block.Get<ObstacleMoveJump>()->SideSpeed = 0; }

}  // namespace

void PlayerJumpJump::OnFrame() {
    // The flag is true in the air, so a press there is ignored and she cannot jump twice.
    if (gameOver || isGrounded || !MiniGameManager::Pressed()) return;
    StackJumpManager::Instance->PlaySound(StackJumpManager::kJump);
    Get<Body>()->AddForce(kUp * kJumpForce);
    jumped();
}

void PlayerJumpJump::OnCollisionEnter(const Collision& collision) {
    const Object& other = *collision.other;
    if (IsBlock(other)) StopBlock(other);
    if (IsBlock(other) || other.tag == kGround) isGrounded = false;
    // The exchange hands back the old value, so a second touch neither pushes her nor loses again.
    if (other.tag != "DeadStop" || std::exchange(*gameOver, true)) return;
    Get<Body>()->AddForce({*TriggerDetectSide::X, kPush, 0});
    // The tag sits on a child; what slides is its parent.
    StopBlock(*other.Parent());
    StackJumpManager& manager = *StackJumpManager::Instance;
    manager.Lose();
    manager.PlaySound(StackJumpManager::kLost);
    manager.CancelRepeats();
}

void ObstacleMoveJump::OnFrame() {
    Owner().SetLocalPosition(Owner().LocalPosition() + Owner().LocalRotation() * kRight * SideSpeed * Time::Delta());
}

float JumpCue::Size() {
    if (PlayerJumpJump::gameOver || PlayerJumpJump::isGrounded) return 0;
    const float her = StackJumpManager::Instance->Player->Position().x;
    // The block that comes soonest, of those that still come toward her.
    float lead = std::numeric_limits<float>::infinity();
    for (const Ref<ObstacleMoveJump>& block : Scenes::FindAll<ObstacleMoveJump>()) {
        const float speed = block->SideSpeed * block->Owner().WorldScale().x;
        // A stopped block gets -1 and one moving away a negative time, so both fail the test
        // below.
        const float seconds = speed == 0 ? -1 : (her - block->Owner().Position().x) / speed;
        if (seconds >= kLandsUntil) lead = std::min(lead, seconds);
    }
    if (lead <= kLandsFrom) return 1;
    // A lead of 1.7 gives 0.7 * (1 - 0.45 / 0.9) = 0.35; with no block the lead is infinite and
    // the result 0.
    return std::max(0.0f, kGrownBefore * (1 - (lead - kLandsFrom) / kGrows));
}

void JumpCue::OnStart() {
    // Read before the sign shrinks to 0, or its full size would be lost.
    fullSize_ = Sign->LocalScale().x;
    Sign->SetLocalScale(0);
}

void JumpCue::OnFrame() { Sign->SetLocalScale(fullSize_ * Size()); }

void CameraFollowJump::OnFrame() {
    if (!PlayerJumpJump::gameOver) Owner().SetLocalPosition(Vec3{Vec2{Player->LocalPosition()}, 0} + kCameraOffset);
}

void TriggerPoint::OnTriggerEnter(Ref<Object> other) {
    if (DesColl) {
        if (!TriggerSide && (IsBlock(*other) || other->tag == kGround)) other->Destroy();
        return;
    }
    if (other->tag != (TriggerSide ? kFromRight : kFromLeft)) return;
    // Blocks still stop after the game is over, but no longer score.
    StopBlock(*other);
    if (PlayerJumpJump::gameOver) return;
    other->Get<SpriteRenderer>()->color = kScoredTint;
    StackJumpManager::Instance->CollectPoint();
    StackJumpManager::Instance->SmilePlayer();
}

void TriggerDetectSide::OnTriggerEnter(Ref<Object> other) {
    if (IsBlock(*other)) X = other->tag == kFromLeft ? kPush : -kPush;
}

}  // namespace nuvi
