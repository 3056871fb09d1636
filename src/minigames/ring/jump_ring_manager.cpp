/*
 * Runs the clock, sends the ball to a new spot after each catch and launches the ring at taps.
 * OnFrame() counts Timer down and loses the round once, and isClick then keeps RingJump from
 * launching until PlayAgain() clears it. A ball that enters the opening scores, and
 * CheckAnimAndTimer() moves it on and adds time.
 */
#include "minigames/ring/jump_ring_manager.h"

#include <fmt/format.h>

#include "platform/input/pointer.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

constexpr float kRoundSeconds = 60;
constexpr float kGoalSeconds = 5;
constexpr float kLastMoment = 0.1f;
constexpr float kBallFlightSeconds = 1.5f;
/// The spots lie this far behind the plane of play.
constexpr float kSpotDepth = 192.6f;
constexpr float kLaunchSpeed = 4.8f;

}  // namespace

void JumpRingManager::Describe(Schema<JumpRingManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Ball, BallPositions, TimerText, Particle);
}

void JumpRingManager::OnCreate() {
    if (!instance) instance = this;
}

void JumpRingManager::PlayAgain() {
    isClick = false;
    Timer = kRoundSeconds;
    TimerText->Owner().SetActive(true);
    ShowClock();
}

void JumpRingManager::ShowClock() {
    // The cast drops the fraction, and the floor of 0 hides a Timer that ran below it: 65.9 shows
    // as 1:05.
    const int seconds = std::max(static_cast<int>(Timer), 0);
    TimerText->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void JumpRingManager::OnFrame() {
    if (!MiniGameControl::IsPlaying()) return;
    Timer -= Time::Delta();
    ShowClock();
    if (Timer < kLastMoment && !std::exchange(*isClick, true)) {
        Lose();
        TimerText->Owner().SetActive(false);
    }
    MiniGameManager::OnFrame();
}

void JumpRingManager::CheckAnimAndTimer() {
    // A catch within 1.5 seconds of the last one finds the ball still in flight, and the old move
    // must not pull against the new.
    tween::Cancel(Ball);
    tween::MoveLocal(Ball, Random::Pick(BallPositions)->LocalPosition() - kForward * kSpotDepth, kBallFlightSeconds);
    Timer += kGoalSeconds;
}

void RingJump::OnFrame() {
    if (JumpRingManager::isClick || !MiniGameManager::Pressed()) return;
    const bool left = Camera::Main()->ScreenToWorld(Pointer::Position(), 0).x < 0;
    Get<Body>()->SetKinematic(false);
    // The velocity is set, not added, so a tap gives the same 45 degree launch however fast the
    // ring was falling.
    Get<Body>()->SetVelocity({left ? -kLaunchSpeed : kLaunchSpeed, kLaunchSpeed, 0});
    JumpRingManager::instance->PlaySound(JumpRingManager::kLaunch);
    launched();
}

void TriggerBallIn::OnTriggerEnter(Ref<Object> other) {
    if (other->tag != "ball" || !MiniGameControl::IsPlaying()) return;
    JumpRingManager& manager = *JumpRingManager::instance;
    manager.CollectPoint();
    manager.CheckAnimAndTimer();
    manager.CreateParticle(Owner());
}

}  // namespace nuvi
