/*
 * Lays rows of pieces along x, moves runners over them and shuttles cars across. Tweens double as
 * state: a runner counts as moving while its object has one, and a car keeps going because the end
 * of one leg starts the next. A runner that touches a car has its lane stop it and reports the hit
 * to the manager.
 */
#include "minigames/crossing/street.h"

#include "minigames/crossing/ridu_vezoro_manager.h"
#include "platform/anim/animator.h"
#include "platform/tween/tween.h"

namespace nuvi {
namespace {

constexpr float kRunSeconds = 0.4f;
constexpr float kDelayForPlace = 0.01f;
constexpr int kDecorationPercent = 51;
constexpr int kCarPercent = 70;
constexpr float kLaneEnd = 27;

bool Chance(int percent) { return Random::Range(0, 100) < percent; }

void Mirror(Object& object, int axis) {
    Vec3 scale = object.LocalScale();
    scale[axis] = -scale[axis];
    object.SetLocalScale(scale);
}

}  // namespace

Ref<Object> MakePiece(const Template& piece, Ref<Object> row, int place) {
    const Ref<Object> made = piece.Make(row);
    made->SetLocalPosition(made->LocalPosition() + kRight * kPieceSpacing * static_cast<float>(place));
    made->SetSiblingIndex(0);
    return made;
}

void CubeMovement::Describe(Schema<CubeMovement>& schema) {
    NUVI_FIELDS(schema, Anim);
    NUVI_OPERATIONS(schema, StepUp);
}

void CubeMovement::OnCreate() {
    if (!Anim) Anim = Get<Animator>();
}

bool CubeMovement::IsMoving() const { return tween::IsTweening(Owner()); }

void CubeMovement::Move(float NewX, int place, bool LastOne) {
    if (IsMoving()) return;
    Anim->CrossFadeSeconds("Run", 0.1f);
    RiduVezoroManager::instance->PlaySound(RiduVezoroManager::kRun, 0.2f, 0);
    // A higher place sets off later, so the row starts as a wave: place 5 waits 0.05 seconds. NewX
    // is a target, not a distance.
    tween::Move(Owner(), Axis::X, NewX, kRunSeconds)
        .Delay(static_cast<float>(place) * kDelayForPlace)
        .Then([this, LastOne] {
            Anim->CrossFadeSeconds("Idle", 0.2f);
            if (LastOne) RiduVezoroManager::instance->MoveLastOne();
        });
}

void CubeMovement::StepUp() {
    if (!IsMoving()) tween::Move(Owner(), Axis::X, Owner().Position().x + kPieceSpacing, 0.05f);
}

void CubeMovement::Cheer() { Anim->Play("Cheer"); }

void CubeMovement::Halt() {
    tween::Pause(Owner());
    Anim->CrossFadeSeconds("Idle", 0.2f);
}

// Also after the round is lost, a car stops for whoever stands in its way.
void CubeMovement::OnTriggerEnter(Ref<Object> other) {
    if (other->tag != "Finish") return;
    // A car hangs under its lane's first child, so the lane is two levels up.
    other->Parent()->Parent()->Send("StopCar");
    if (RiduVezoroManager::instance->Hit()) Anim->Play("Bump");
}

void RiduVezoroSlot::Describe(Schema<RiduVezoroSlot>& schema) {
    NUVI_FIELDS(schema, IsFloor, IsEnd, Prefabs, ListOfAssets);
}

void RiduVezoroSlot::CreatePrefabs(int count) {
    for (int place = 0; place < count; ++place) {
        const bool last = place == count - 1;
        // Four pieces take the templates 1, 0, 0, 1. A single piece is first and last at once, and
        // takes template 1.
        const Ref<Object> piece = MakePiece(Prefabs[place == 0 || last ? 1 : 0], Owner(), place);
        if (place == 0 && !IsEnd) Mirror(*piece, 0);
        if (IsFloor || (IsEnd && last)) CreateAssets(*piece);
    }
}

void RiduVezoroSlot::CreateAssets(const Object& floor) {
    if (!IsEnd && !Chance(kDecorationPercent)) return;
    // The side flips only when a decoration is made, and all slots share the flag, so the
    // alternation runs on from one slot to the next.
    const bool second = Where && !IsEnd;
    Where = !second;
    const Ref<Object> decoration = Random::Pick(ListOfAssets).Make(floor.Child(second ? 1 : 0));
    if (second) Mirror(*decoration, 0);
}

void RiduVezoroCarCreator::Describe(Schema<RiduVezoroCarCreator>& schema) {
    NUVI_FIELDS(schema, ListOfCars, SpeedLimits);
    NUVI_OPERATIONS(schema, StopCar);
}

void RiduVezoroCarCreator::OnCreate() {
    if (!Chance(kCarPercent)) return;
    Random::Pick(ListOfCars).Make(Owner().Child(0));
    if (Chance(50)) Mirror(Owner(), 2);
    // These are seconds for a leg, so dividing by the level makes the car faster: 6 at level 1
    // become 2 at level 3.
    SpeedOfCar = Random::Range(SpeedLimits.x, SpeedLimits.y) / static_cast<float>(RiduVezoroManager::Level);
    Drive(1);
}

void RiduVezoroCarCreator::Drive(float way) {
    const Ref<Object> holder = Owner().Child(0);
    holder->SetLocalScale({way, 1, 1});
    // After the first leg each one spans 54 units, from one end to the other. Pausing the tween
    // also halts the chain, as only its completion starts the way back.
    tween::MoveLocal(holder, Axis::Z, -way * kLaneEnd, SpeedOfCar).Then([this, way] { Drive(-way); });
}

void RiduVezoroCarCreator::StopCar() { tween::Pause(Owner().Child(0)); }

}  // namespace nuvi
