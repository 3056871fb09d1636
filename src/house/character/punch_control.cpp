/*
 * Turns drags and releases on Nuvi's or the pet's body into animations. A drag on the tummy
 * gathers stroke time and happiness; the release then picks a reaction by body part, by that time,
 * and by whether she sleeps, bathes, is frozen or has fallen. IsFalled and AllColliders are shared
 * by the parts, while each part keeps its own tap count and turn. PunchOther is the plain case of
 * one target with one state.
 */
#include "house/character/punch_control.h"

#include "house/activity_link.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/talk/scene_control.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/physics/collider.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr float kLongestTap = 0.5f;
constexpr float kCuddleAfter = 0.7f;
constexpr float kHeadFade = 0.001f;
/// The seconds of gain that a sixtieth of a second of stroking is worth.
constexpr float kStrokeGain = 0.05f;
constexpr float kTutorialStrokeGain = 0.12f;

void PlayOnBoth(const std::string& state) {
    house::Heroine().PlayAnim(state);
    if (const auto pet = house::Pet()) pet->PlayAnim(state);
}

}  // namespace

void PunchControl::OnPointerDrag() {
    if (!house::IsFree()) return;
    house::Heroine().StopListen();
    if (IsFalled || AllColliders != Touchable::All || What != Part::Stomach) return;
    Timee += Time::Delta();
    // The factor 60 keeps the gain independent of the frame rate: a second of stroking is worth
    // 0.05 * 60 = 3, or 7.2 during the tutorial.
    house::Needs().AddPerSecRoom((TutorialIsDone() ? kStrokeGain : kTutorialStrokeGain) * Time::Delta() * 60,
                                 Need::Happiness);
    if (Timee > kCuddleAfter && !CanCudle && !house::Heroine().IsIn({"Patting_Start", "Patting_Iddle"})) {
        CanCudle = true;
        PlayOnBoth("Patting_Start");
    }
}

void PunchControl::OnPointerUp() {
    if (!UIManager::InUI) {
        const bool reachable = house::IsFree() || CharacterControll::IsInsideBedroom || ValueManager::IsInBath;
        if (reachable) house::Heroine().StopListen();
        if (reachable && !IsFalled) {
            switch (What) {
                case Part::Head: ReactToHead(); break;
                case Part::Stomach: ReactToStomach(); break;
                default: ReactToLeg();
            }
        }
        if (reachable) SceneControl::StopMiming();
        // Comes after the reactions, because ReactToHead must still find her frozen to call
        // MeltFrozen instead of playing a head state.
        if (ValueManager::IsFreezed) house::Heroine().UnfreezeWithoutSound();
        house::Heroine().DisableAllPart();
    }
    // Reset even when InUI skipped the reactions, or the old time would count towards the next
    // stroke.
    CanCudle = false;
    Timee = 0;
}

void PunchControl::ReactToHead() {
    if (AllColliders == Touchable::Nothing || AllColliders > Touchable::HeadOnly) return;
    // Taps one to three play Head1 to Head3; the fourth finds a count of 3, so she falls or the
    // pet plays Head4.
    if (CounterHead >= kTapsBeforeFall) {
        CounterHead = 0;
        if (IsPet) return house::Pet()->PlayAnim(HeadState(kTapsBeforeFall + 1), kHeadFade);
        IsFalled = true;
        house::Heroine().PlayAnim(TakeTurn() ? "Fall" : "Fall2");
        return house::Clouds().RemoveClouds();
    }
    if (ValueManager::IsSleeping) return ReactToHeadAsleep();

    if (ValueManager::IsFreezed) {
        ActivityLink::Get().MeltFrozen(false);
    } else {
        if (ValueManager::IsInBath) CounterHead = 0;
        (IsPet ? *house::Pet() : house::Heroine()).PlayAnim(HeadState(CounterHead + 1), kHeadFade);
        if (!IsPet) house::Clouds().RemoveClouds();
    }
    // Outside Touchable::All the count goes back to 0, so taps there do not add up to a fall.
    CounterHead = AllColliders == Touchable::All ? CounterHead + 1 : 0;
}

void PunchControl::ReactToHeadAsleep() {
    CharacterControll& sleeper = IsPet ? *house::Pet() : house::Heroine();
    if (IsPet) {
        sleeper.IsIn({"SleepIddle"}) ? sleeper.PlayAnim("Sleep_HeadPunch") : sleeper.PlayAnim(HeadState(1), kHeadFade);
    } else if (sleeper.IsIn({"SleepIddle", "Sleep_HeadPunch2"})) {
        // Her taps alternate: the idle leads to Sleep_HeadPunch, a tap during that to
        // Sleep_HeadPunch2, and the next to the first again.
        sleeper.PlayAnim("Sleep_HeadPunch");
    } else if (!sleeper.IsIn({"Light_On"})) {
        sleeper.PlayAnim("Sleep_HeadPunch2", 0);
    }
    house::Clouds().RemoveClouds();
}

void PunchControl::ReactToLeg() {
    if (AllColliders > Touchable::HeadAndLegs) return;
    // TakeTurn then returns false, which gives LegL1 or LegR1 every time. Otherwise a leg's first
    // tap plays the state ending in 2.
    if (AllColliders == Touchable::HeadAndLegs) firstTurn_ = false;
    house::Heroine().PlayAnim(LegState(What, TakeTurn()));
    house::Clouds().RemoveClouds();
}

void PunchControl::ReactToStomach() {
    if (AllColliders != Touchable::All) return;
    if (Timee + Time::Delta() <= kLongestTap) {
        house::Heroine().PlayAnim(TakeTurn() ? "Stomach" : "Stomach2");
    } else {
        PlayOnBoth("Patting_End");
        // Later in the tutorial a stroke is only a stroke, and does not send the child back to the kitchen.
        if (TutorialManager::Allows(step::kStroke)) TutorialManager::GoTo(step::kGoToKitchen);
    }
    house::Clouds().RemoveClouds();
}

void PunchOther::OnPointerUp() { house::Heroine().PlayAnim(What, kHeadFade); }

void PunchOther::OnFrame() {
    // Checked each frame so that the collider comes back once no colour is held.
    if (MakeUp) Owner().Get<Collider>()->SetEnabled(!ActivityLink::Get().HoldsColour());
}

}  // namespace nuvi
