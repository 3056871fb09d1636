#include "minigames/river/cube_surf_manager.h"

#include "platform/input/pointer.h"

namespace nuvi {
namespace {

const Vec3 StartPosBox{0, 0.162f, 0};
constexpr float kLift = 0.305f;
constexpr float kSteerLimit = 1.3f;
constexpr int kMostChildren = 9;
/// From so many children on, a new float takes the place of the oldest.
constexpr int kFullStack = 3;
constexpr float kCheckDelay = 0.15f;
constexpr float kSceneryDelays[] = {0.5f, 0.2f, 0.1f};

}  // namespace

void CubeSurfManager::Describe(Schema<CubeSurfManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Player, PlayerBoxPos, BoxPlayer, Box, Obstacles, PosInstaObstacles, PosInstaBox,
                EnvironmentObst, EnvironmentObstPos);
    NUVI_OPERATIONS(schema, InstaBoxes, InstaObstacles, InstaEnvironmentObjects, CheckHowMuchHave);
}

void CubeSurfManager::OnCreate() {
    if (!Instance) Instance = this;
}

void CubeSurfManager::PlayAgain() {
    firstClick = 0;
    Time::SetScale(1);
    InstaBoxPlayer()->SetLocalPosition(StartPosBox);
    StartSpawns();
}

// The obstacles' first wait is part of their repeat, so that a loss cancels it with the rest.
void CubeSurfManager::StartSpawns() {
    Repeat("InstaBoxes", 0, 0.8f);
    Repeat("InstaEnvironmentObjects", 0, 1);
    Repeat("InstaObstacles", 4, 5);
}

void CubeSurfManager::OnFrame() {
    ClampPosX();
    firstInstaInvoke();
    MiniGameManager::OnFrame();
    if (*MiniGameControl::CurrectMini == MiniGmEnums::Loading) return;  // The house must not inherit a stopped clock.
    if (*MiniGameControl::CurrectMini != MiniGmEnums::EnterPanel) {
        Time::SetScale(0);
    } else if (!Tutorial->ActiveSelf()) {
        Time::SetScale(1);
    }
}

void CubeSurfManager::ClampPosX() {
    Vec3 place = PlayerBoxPos->LocalPosition();
    place.x = std::clamp(place.x, -kSteerLimit, kSteerLimit);
    PlayerBoxPos->SetLocalPosition(place);
}

// Once the child steers, a second set of spawns joins the first.
void CubeSurfManager::firstInstaInvoke() {
    if (Pressed() && ++*firstClick == 1) StartSpawns();
}

Sequence CubeSurfManager::InstaEnvironmentObjects() {
    for (size_t i = 0; i < EnvironmentObstPos.size(); ++i) {
        if (i > 0) co_await Seconds(kSceneryDelays[i - 1]);
        Random::Pick(EnvironmentObst).Make(EnvironmentObstPos[i]);
    }
}

void CubeSurfManager::InstaBoxAndMovePlayer() {
    for (const Ref<Object>& child : PlayerBoxPos->Children()) child->SetPosition(child->Position() + kUp * kLift);
    if (const int count = PlayerBoxPos->ChildCount(); count <= kMostChildren) {
        // The oldest float that is not on its way out already: two may arrive in one step.
        const auto& children = PlayerBoxPos->Children();
        const auto oldest =
            std::find_if(children.begin() + 1, children.end(), [](auto box) { return !box->IsDoomed(); });
        if (count >= kFullStack && oldest != children.end()) (*oldest)->Destroy();
        InstaBoxPlayer();
    }
    PlaySound(kAdded);
}

void CubeSurfManager::CheckHowMuchHave() {
    After(Seconds(kCheckDelay), [this] {
        if (Player->Parent()->ChildCount() <= 1) LoseRound();
    });
}

void CubeSurfManager::LoseRound() {
    if (!MiniGameControl::IsPlaying()) return;
    CancelRepeats();
    PlaySound(kLost);
    DestroyAllObjects();
}

void CubeSurfManager::DestroyAllObjects() {
    DestroyChildrenOf(PosInstaBox);
    PosInstaObstacles->DestroyChildren();
    Lose();
}

}  // namespace nuvi
