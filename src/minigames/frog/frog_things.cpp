/*
 * Turns a pull of the finger into a shot, lets the camera climb with the frog, and handles what
 * coins and side borders touch. A press frees the body and slows time, and a release fires through
 * Shoot(), which also has the manager build the next stones. flight_ keeps fell and landed to at
 * most once a shot. The shared flag over ends the aiming until OnStart() clears it.
 */
#include "minigames/frog/frog_things.h"

#include "minigames/frog/flip_the_frog_manager.h"
#include "platform/input/pointer.h"
#include "platform/physics/body.h"

namespace nuvi {
namespace {

constexpr auto kGameOverTag = "gameOver";
constexpr float kAimTimeScale = 0.15f;
/// For each screen pixel of the pull.
const Vec2 kForceForPixel{2, 3};
constexpr int kShotsForCoin = 2;
constexpr float kCameraDepth = -150;
constexpr float kCameraRate = 5;

/// Within the plane x = 0: the direction goes by its angle, and the length evenly.
Vec3 SwingToward(Vec3 from, Vec3 to, double share) {
    // Halfway from (0, 0, -150) to (0, 150, -150) the angle is 22.5 degrees and the length about
    // 181, which gives y = 69 and z = -167: the camera swings out a little instead of sliding
    // along a straight line.
    const double angle = std::lerp(std::atan2(double{from.y}, -from.z), std::atan2(double{to.y}, -to.z), share);
    const double length = std::lerp(double{glm::length(from)}, glm::length(to), share);
    return Vec3(0, length * std::sin(angle), -length * std::cos(angle));
}

}  // namespace

void PlayerMOve::Describe(Schema<PlayerMOve>& schema) {
    NUVI_FIELDS(schema, maxForceY, maxForceXp, maxForceXm, aim, crouched, shot, fell, landed);
}

void PlayerMOve::OnFrame() {
    if (over || !MiniGameControl::IsPlaying()) {
        // A pause keeps the aim and its slow motion, which the round plays on at.
        if (over || *MiniGameControl::CurrectMini != MiniGmEnums::PauseMeny) start_.reset();
    } else if (MiniGameManager::Pressed()) {
        Get<Body>()->SetKinematic(false);
        Time::SetScale(kAimTimeScale);
        start_ = Pointer::Position();
        crouched();
    } else if (start_ && Pointer::Up()) {
        Shoot();
    } else if (start_ && !Pointer::Held()) {
        // The finger left during a pause: no shot, and no more slow motion.
        start_.reset();
        Time::SetScale(1);
    }
    if (flight_ == Flight::Rising && Get<Body>()->Velocity().y < 0) {
        flight_ = Flight::Falling;
        fell();
    }
    aim->SetActive(start_.has_value());
    if (!start_) return;
    const Vec3 force = Force();
    aim->SetRotation(Euler(kForward * glm::degrees(std::atan2(-force.x, force.y))));
    // A force of 900 straight up gives a scale of 1; with 800 sideways as well it is about 1.34.
    aim->SetLocalScale(glm::length(force) / maxForceY);
}

Vec3 PlayerMOve::Force() const {
    // The shot goes against the pull: a finger moved by (-100, -200) gives (200, 600). The lower
    // bound of 0 means that no pull can shoot downward.
    const Vec2 force = (*start_ - Pointer::Position()) * kForceForPixel;
    return {std::clamp(force.x, maxForceXm, maxForceXp), std::clamp(force.y, 0.0f, maxForceY), 0};
}

void PlayerMOve::Shoot() {
    FlipTheFrogManager& manager = *FlipTheFrogManager::Instance;
    counter = (counter + 1) % kShotsForCoin;
    if (counter == 0) manager.InstaCoin();
    manager.NewInstantiate();
    Time::SetScale(1);
    // Force() reads start_, so this has to come before the reset.
    Get<Body>()->AddForce(Force());
    start_.reset();
    flight_ = Flight::Rising;
    manager.PlaySound(FlipTheFrogManager::kShot);
    shot();
}

void PlayerMOve::OnCollisionEnter(const Collision& collision) {
    FlipTheFrogManager& manager = *FlipTheFrogManager::Instance;
    if (collision.other->tag != kGameOverTag) {
        // Only a surface that faces mostly up counts as a landing, within 60 degrees for a unit
        // normal; a side wall just bumps.
        if (flight_ != Flight::Resting && collision.normal.y > 0.5f) {
            flight_ = Flight::Resting;
            landed();
        }
        return manager.PlaySound(FlipTheFrogManager::kBump);
    }
    // Further hits after the first must not lose the round again.
    if (std::exchange(*over, true)) return;
    manager.DestroyAllObjects();
    manager.Lose();
    manager.CreateParticle(FlipTheFrogManager::kLostEffect, Owner());
    Get<Body>()->SetKinematic(true);
    Owner().SetLocalScale(0);
    Time::SetScale(1);  // It may have fallen while aiming.
}

void CameraFollow::OnCreate() {
    if (!Instance) Instance = this;
    startCamPos = Owner().Position();
}

void CameraFollow::OnFrame() {
    const float height = Player->LocalPosition().y;
    const Vec3 now = Owner().LocalPosition();
    // Stored in every frame, also when the camera stays, so that a frog climbing again after a
    // fall is noticed at once.
    const float before = std::exchange(CurrentPos, height);
    if (height <= before || height <= now.y) return;
    Owner().SetLocalPosition(SwingToward(now, {0, height, kCameraDepth}, Clamp01(kCameraRate * Time::Delta())));
}

void CoinTrigger::OnTriggerEnter(Ref<Object> other) {
    if (!CoinOrBorder) return;
    if (other->tag == kGameOverTag) Owner().Destroy();
    if (other->tag != "Player") return;
    Owner().Destroy();
    FlipTheFrogManager::Instance->CollectPoint();
    FlipTheFrogManager::Instance->CreateParticle(FlipTheFrogManager::kCoinEffect, *other);
}

void CoinTrigger::OnCollisionEnter(const Collision& collision) {
    if (!CoinOrBorder && collision.other->tag == "obstacle") collision.other->Destroy();
}

}  // namespace nuvi
