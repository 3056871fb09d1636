/*
 * Sets up each round of the tower game and adds blocks at a steady pace, each 80 above the last.
 * DrawTheme() draws the number that chooses the set of blocks, and PlayAgain() then clears the old
 * tower, puts the player back and starts the repeated InstaObjects(). yAxis holds the height
 * reached so far.
 */
#include "minigames/tower/stack_jump_manager.h"

#include "minigames/tower/tower_things.h"
#include "platform/physics/body.h"

namespace nuvi {
namespace {

constexpr float kBlockHeight = 80;
constexpr float kFirstBlockDelay = 2;
constexpr float kBlockInterval = 1.5f;
constexpr float kSmileSeconds = 0.65f;

}  // namespace

void StackJumpManager::Describe(Schema<StackJumpManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Obstacle, Obstacle1, Obstacle2, ObstacleInstaPos, Ground, HolderGround, groundStartPos, Player,
                Smile, BGs);
    NUVI_OPERATIONS(schema, InstaObjects, SmilePlayer);
}

void StackJumpManager::OnCreate() {
    if (!Instance) Instance = this;
}

void StackJumpManager::OnStart() {
    DrawTheme();
    StartPos = Player->Position();
}

void StackJumpManager::DrawTheme() {
    whichObst = Random::Range(0, static_cast<int>(Ground.size()));
    BGsRandom();
    // Starts at 1, so the holder's first child outlives each change of theme.
    for (int i = 1; i < HolderGround->ChildCount(); ++i) HolderGround->Child(i)->Destroy();
    InstaGround();
}

void StackJumpManager::PlayAgain() {
    DrawTheme();
    DestroyChildrenOf({ObstacleInstaPos.begin(), ObstacleInstaPos.end()});
    PlayerJumpJump::gameOver = PlayerJumpJump::isGrounded = false;
    yAxis = 0;
    Player->SetPosition(StartPos);
    Player->Get<Body>()->SetVelocity({});
    // Without this a second repeat would join the first, and blocks would come twice as often.
    CancelRepeats();
    Repeat("InstaObjects", kFirstBlockDelay, kBlockInterval);
}

void StackJumpManager::InstaObjects() {
    const std::array<Template, 2>& blocks = whichObst == 0 ? Obstacle : whichObst == 1 ? Obstacle1 : Obstacle2;
    const int side = Random::Range(0, 2);
    // Both sides share yAxis, so the blocks stand at 80, 160, 240 whichever side each comes from.
    blocks[side].Make(ObstacleInstaPos[side])->SetLocalPosition(kUp * (yAxis += kBlockHeight));
}

void StackJumpManager::SmilePlayer() { Start(ShowFor(Smile, kSmileSeconds)); }

}  // namespace nuvi
