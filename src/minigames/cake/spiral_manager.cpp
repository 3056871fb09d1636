/*
 * Builds an endless tower from segments and moves it past a runner who stays in place. The first
 * tap starts GoTo, which then calls itself after each turn and adds a segment; later taps only
 * jump. SpiralPlayer turns trigger contacts into points or a crash. A crash shrinks the runner to
 * nothing and stops time, and Restart undoes both before it builds the next tower.
 */
#include "minigames/cake/spiral_manager.h"

#include "platform/anim/animator.h"
#include "platform/storage/stores.h"
#include "platform/tween/tween.h"
#include "services/bridge/ads.h"

namespace nuvi {
namespace {

constexpr auto kFirstVisit = "CPA_SpiralCake_Started";
constexpr float kRunnerScale = 0.6114264f;
constexpr float kRise = 3.445f;
constexpr int kFirstSegments = 3;
constexpr int kMostSegments = 7;
constexpr float kFirstTimeScale = 0.5f;
constexpr float kTopTimeScale = 1.3f;
constexpr float kSpeedUp = 0.02f;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void SpiralManager::Describe(Schema<SpiralManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Prefabs, Prefabs2, CaseFor, Distance, Speed, MainChar, Particle);
    NUVI_OPERATIONS(schema, Jump);
}

void SpiralManager::OnCreate() {
    if (!instance) instance = this;
}

void SpiralManager::OnStart() {
    if (Prefs().GetInt(kFirstVisit) == 0) Ads::FirebaseMessage(kFirstVisit);
    Prefs().SetInt(kFirstVisit, 1);
}

void SpiralManager::Restart() {
    MainChar->Owner().SetLocalScale(kRunnerScale);
    Time::SetScale(kFirstTimeScale);
    FirstClick = false;
    // Must precede the resets below: a live tween would go on moving the tower, and its end would
    // call GoTo before the first tap.
    tween::Cancel(CaseFor);  // Only these: the coins of the last round may still be flying.
    CaseFor->SetPosition({});
    CaseFor->SetRotation(Owner().Rotation());
    SetActive(CaseFor->Children(), false);  // Or the old obstacles would sweep past her on their last frame.
    CaseFor->DestroyChildren();
    // CreatePrefab advances Counter. Each segment also adds 0.02 to the time scale, so a round
    // opens at 0.56, not 0.5.
    for (Counter = 0; Counter < kFirstSegments;) CreatePrefab();
}

void SpiralManager::CreatePrefab() {
    const std::vector<Template>& list = std::exchange(What, !What) ? Prefabs2 : Prefabs;
    const Template& segment = list.at(Random::Range(0, static_cast<int>(list.size()) - 1));
    const Ref<Object> made = segment.Make(CaseFor);
    made->SetLocalPosition(kUp * Distance * static_cast<float>(Counter));
    // Only the top of the tower shows its cream; below, it would cost triangles that the next core hides.
    if (Counter > 0) made->Find("Cream")->Destroy();
    // The eighth segment removes the oldest, so seven remain from then on.
    if (++Counter > kMostSegments) CaseFor->Child(0)->Destroy();
    // A scale of 0 means that time is stopped, and adding to it would set the game going again.
    // From 0.5 the limit of about 1.3 is reached after some 40 segments.
    if (Time::Scale() > 0 && Time::Scale() < kTopTimeScale) Time::SetScale(Time::Scale() + kSpeedUp);
}

void SpiralManager::Jump() {
    if (!MiniGameControl::IsPlaying()) return;
    // The starting tap returns here, so it makes no jump.
    if (!std::exchange(*FirstClick, true)) return GoTo();
    // No second jump until the animator is back in its normal state.
    if (!MainChar->IsIn("Normal")) return;
    MainChar->Play("Jump");
    PlaySound(kJump);
}

// One tween drives the rise and the turn, so that the path never drifts from under her feet.
void SpiralManager::GoTo() {
    tween::Move(CaseFor, Axis::Y, CaseFor->Position().y + kRise, Speed)
        .OnUpdate([this](float done) { CaseFor->SetRotation(Euler(kUp * 360.0f * done) * Owner().Rotation()); })
        .Then([this] { GoTo(); });
    // One segment for each turn, so the tower grows as fast as it is used up.
    CreatePrefab();
}

void SpiralPlayer::OnFrame() {
    if (!MiniGameControl::IsPlaying() || !SpiralManager::FirstClick) return;
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(kForward * spinSpeed * Time::Delta()));
}

void SpiralPlayer::OnTriggerEnter(Ref<Object> other) {
    if (!MiniGameControl::IsPlaying()) return;
    SpiralManager& manager = *SpiralManager::instance;
    if (other->tag == "Finish") {
        manager.Lose();
        manager.PlaySound(SpiralManager::kCrash);
        manager.CreateParticle(SpiralManager::kCrashEffect, Owner());
        Owner().SetLocalScale(0);
        Time::SetScale(0);
    } else if (other->tag == "Respawn" && !tween::IsTweening(other)) {
        // The tween test above keeps a coin that is already shrinking from scoring twice.
        manager.CreateParticle(SpiralManager::kCollectEffect, *other);
        manager.CollectPoint();
        tween::Scale(other, 0, kShrinkSeconds).Then([other] { other->Destroy(); });
    }
}

}  // namespace nuvi
