/*
 * Builds the swinging course piece by piece and moves the player along it. On a press,
 * Player::OnFrame() hangs her from the nearest anchor and calls CallInstantiateForAnotherScript()
 * for more course; once the finger is no longer held, it lets her go. The three x counters only
 * grow during a round, and PlayAgain() sets them back along with the pieces, the player and
 * OverGame. While OverGame is set, her presses and collisions do nothing.
 */
#include "minigames/swing/stickman_manager.h"

#include "platform/input/pointer.h"
#include "platform/physics/body.h"

namespace nuvi {
namespace {

constexpr int kPiecesAtATime = 3;
constexpr float kAnchorSpacing = 700;
constexpr float kGroundSpacing = 1100;
constexpr float kCoinSpacing = 1000;
/// As at 60 frames a second, whatever the frame rate.
const Vec3 kBounceForce = Vec3{2300, 2000, 0} / 60.0f;
constexpr float kEchoDelay = 0.3f;
const Vec3 kCameraOffset{250, 0, -300};

}  // namespace

void StickmanManager::Describe(Schema<StickmanManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Anchor, Ground, Coin, AnchorPositions, StartPosAnchor, GroundPos, CoinInstaPos, Particle);
}

void StickmanManager::OnCreate() {
    if (!Instance) Instance = this;
}

void StickmanManager::OnStart() {
    OverGame = false;
    InstaAnchorsNew();
    PlayerStartPos = Player::Instance->Owner().LocalPosition();
}

void StickmanManager::PlayAgain() {
    DestroyChildrenOf(AnchorPositions);
    // The coins start again with the toadstools: kept, they would lie further ahead after every round, out of reach.
    DestroyChildrenOf(CoinInstaPos);
    GroundPos->DestroyChildren();
    // The counters go back with the pieces they placed: at a kept 2100 the next anchor would stand
    // at 2800, far from the start.
    xAxis = xAxisG = xAxisC = 0;
    OverGame = false;
    InstaStartAnchors();
    Player::Instance->KinematicPlayer();
    Player::Instance->Owner().SetLocalPosition(PlayerStartPos);
}

// One call adds 2100 of anchors, 3300 of ground and 3000 of coins, so ground and coins reach
// further ahead of the anchors with each press.
void StickmanManager::CallInstantiateForAnotherScript() {
    InstaAnchorsNew();
    InstaGround();
    CoinInsta();
}

void StickmanManager::InstaAnchorsNew() {
    for (int i = 0; i < kPiecesAtATime; ++i) {
        const Ref<Object> row = Random::Pick(AnchorPositions);
        // x grows by 700 whichever row is drawn, so anchors keep their spacing even if the same
        // row comes up again: 700, 1400, 2100, then 2800.
        Anchor.Make(row)->SetLocalPosition({xAxis += kAnchorSpacing, row->LocalPosition().y, row->LocalPosition().z});
    }
}

void StickmanManager::InstaGround() {
    for (int i = 0; i < kPiecesAtATime; ++i) {
        Ground.Make(GroundPos)->SetLocalPosition({xAxisG += kGroundSpacing, 0, GroundPos->LocalPosition().z});
    }
}

void StickmanManager::CoinInsta() {
    for (int i = 0; i < kPiecesAtATime; ++i) {
        const Ref<Object> row = Random::Pick(CoinInstaPos);
        Coin.Make(row)->SetLocalPosition({xAxisC += kCoinSpacing, 0, row->Position().z});
    }
}

void StickmanManager::InstaStartAnchors() {
    StartPosAnchor->DestroyChildren();
    Anchor.Make(StartPosAnchor);
}

void Player::OnCreate() {
    if (!Instance) Instance = this;
}

Ref<RigidBody2D> Player::GetBody2D() const { return Get<RigidBody2D>(); }

void Player::KinematicPlayer() {
    LetGo();
    GetBody2D()->SetKinematic(true);
    counter = 0;
}

void Player::OnFrame() {
    if (StickmanManager::OverGame || !MiniGameControl::IsPlaying()) return;
    if (MiniGameManager::Pressed()) {
        // KinematicPlayer() sets counter to 0, so it is the first press after it that lets her
        // fall.
        if (++*counter == 1) GetBody2D()->SetKinematic(false);
        // A release during a pause goes unseen here, so a press may find her still hanging.
        // Detach() has to free that anchor first, or the old rope would stay.
        LetGo();
        AnchorSystem::GetInstance()->AttachToNearestAnchor(*this);
        hanging_ = true;
        StickmanManager::Instance->CallInstantiateForAnotherScript();
        caught();
    } else if (hanging_ && !Pointer::Held()) {
        LetGo();
        released();
    }
}

void Player::LetGo() {
    if (std::exchange(hanging_, false)) AnchorSystem::GetInstance()->Detach(*this);
}

void Player::OnCollisionEnter(const Collision& collision) {
    if (StickmanManager::OverGame) return;
    StickmanManager& manager = *StickmanManager::Instance;
    if (collision.other->tag == "gameOver") {
        manager.CreateParticle(0, Owner());
        manager.Lose();
        manager.PlaySound(StickmanManager::kLost);
        StickmanManager::OverGame = true;
        LetGo();
        GetBody2D()->SetType(BodyType::Static);
    } else if (collision.other->tag == "bounce") {
        // A one-shot, or the second sound would replace it before it is heard.
        AudioSource::PlayEffect(manager.ListOfSounds.at(StickmanManager::kBounce));
        manager.PlaySound(StickmanManager::kBounceEcho, kEchoDelay);
        GetBody2D()->AddForce(kBounceForce);
        collision.other->Send("Restart", {"Bounce"});
        bounced();
    }
}

void CameraMovement::OnFrame() {
    // Only x follows: with the player at x = 1000 the camera stands at (1250, 0, -300), and her
    // swings up and down do not shake it.
    if (!triggerCoin) Owner().SetLocalPosition(kRight * Target->LocalPosition().x + kCameraOffset);
}

void CameraMovement::OnTriggerEnter(Ref<Object> other) {
    if (!triggerCoin || other->tag != "Player") return;
    Owner().Destroy();
    StickmanManager::Instance->CollectPoint();
}

}  // namespace nuvi
