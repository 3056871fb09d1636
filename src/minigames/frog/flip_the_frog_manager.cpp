/*
 * Sets out the frog's stones and coins in columns and extends them upward as the climb goes on.
 * Two running heights, one for stones and one for coins, say where the next go; what is made hangs
 * under the column objects, so clearing a round means emptying those. A new round and a continue
 * both rebuild the start.
 */
#include "minigames/frog/flip_the_frog_manager.h"

#include "minigames/frog/frog_things.h"
#include "platform/physics/body.h"

namespace nuvi {
namespace {

constexpr int kStartStones = 3;
constexpr int kBackgrounds = 2;
constexpr float kStoneSpacing = 1400;
constexpr float kCoinSpacing = 2100;
constexpr float kSmileSeconds = 0.8f;

void MakeAbove(const Template& thing, Ref<Object> column, float height) {
    thing.Make(column)->SetLocalPosition({0, column->LocalPosition().y + height, column->LocalPosition().z});
}

}  // namespace

void FlipTheFrogManager::Describe(Schema<FlipTheFrogManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Player, Stone, InstaPos, Coin, InstaCoinPos, BG, Smile, Particles);
    NUVI_OPERATIONS(schema, SmileOfOn);
}

void FlipTheFrogManager::OnCreate() {
    if (!Instance) Instance = this;
}

void FlipTheFrogManager::OnStart() {
    // Taken before any play, as each reset puts the frog back here.
    StartPos = Player->LocalPosition();
    WhichBgs();
    InstanceObjects();
}

void FlipTheFrogManager::PlayAgain() {
    WhichBgs();
    // Last round's stones and coins go, or the new start stones would stand doubled on the old ones.
    DestroyAllObjects();
    InstanceObjects();
    CameraFollow::Instance->StartPosCamera();
    // A kinematic body ignores gravity and forces, so the frog stays where the next line puts it.
    Player->Get<Body>()->SetKinematic(true);
    Player->SetLocalPosition(StartPos);
    Player->SetLocalScale(1);
    PlayerMOve::over = false;
    // Back to the start's height, so that the next stones come at 1400 again, then at 2800.
    yAxis = CoinyAxis = 0;
}

void FlipTheFrogManager::WhichBgs() { ShowOnly(BG, Random::Range(0, kBackgrounds)); }

void FlipTheFrogManager::InstanceObjects() {
    for (int i = 0; i < kStartStones; ++i) Random::Pick(Stone).Make(InstaPos.at(i));
}

void FlipTheFrogManager::NewInstantiate() {
    yAxis += kStoneSpacing;
    for (int i = 0; i < 2; ++i) {
        const Template& stone = Random::Pick(Stone);
        MakeAbove(stone, Random::Pick(InstaPos), yAxis);
    }
}

// A frog that climbs faster than the coins come would otherwise leave all later ones behind, out of reach.
void FlipTheFrogManager::InstaCoin() {
    // With the last coin at 2100 and the frog at 5000, the regular step gives 4200, below the
    // frog, so 6400 is taken.
    CoinyAxis = std::max(CoinyAxis + kCoinSpacing, Player->LocalPosition().y + kStoneSpacing);
    MakeAbove(Coin, Random::Pick(InstaCoinPos), CoinyAxis);
}

void FlipTheFrogManager::DestroyAllObjects() {
    DestroyChildrenOf(InstaPos);
    DestroyChildrenOf(InstaCoinPos);
}

void FlipTheFrogManager::SmileOfOn() { Start(ShowFor(Smile, kSmileSeconds)); }

}  // namespace nuvi
