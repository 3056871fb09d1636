/*
 * Foams her with the soap and washes the foam off. A press on the soap switches on the colliders
 * of the bubbles, and each bubble that the soap then touches grows into view. A drop of water
 * washes a single shown bubble, while a tap on one washes them all. A washed bubble shrinks and
 * sinks, and then returns to its hidden state, ready for the next soaping.
 */
#include "activities/bath/soap.h"

#include "activities/bath/bathroom.h"
#include "activities/care/gaze.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr auto kWaterTag = "Water";
/// Degrees that the soap leans toward her for each unit that it is held to one side.
constexpr float kLean = 9;

/// This frame's step at `unit` times a whole number from `least` to `most` a second.
float UnevenStep(float unit, int least, int most) {
    // One is added because the upper end of the range is exclusive. With 8, 7 and 10 the speed is
    // drawn anew at each call, from 56 to 80 a second.
    return unit * static_cast<float>(Random::Range(least, most + 1)) * Time::Delta();
}

}  // namespace

void DragSoap::Describe(Schema<DragSoap>& schema) { NUVI_FIELDS(schema, Shadow, AudioSrcs); }

void DragSoap::OnPointerDown() {
    if (!MayAct(step::kSoap) || UIManager::InUI || !CanDrag) return;
    PickUp();
    Bathroom::instance->EDCollBubblesAll(true);
    Get<Animator>()->Play("None");
    house::Heroine().PlayAnim("Bathroom_Iddle", 0);
    if (ValueManager::IsDirty) {
        Bathroom::instance->Credit(kDirtCredit);
        house::Heroine().DirtyTex(Fade::Out);
    }
}

void DragSoap::OnPointerUp() {
    if (MayAct(step::kSoap) && CanDrag) {
        Bathroom& bath = *Bathroom::instance;
        // Bubbles that the soap missed stop taking touches, so after the release only foam can be
        // tapped.
        bath.DisableAllNotVisibleColl();
        TutorialManager::GoTo(step::kShower);
        // The hint moves on from the soap to the shower only if some foam has stuck.
        if (bath.CheckBubbles()) {
            Prefs().SetInt(key::kSoapBlink, 1);
            bath.CheckBlinkEffectSoap();
        }
    }
    IsDraged = false;
    Get<Animator>()->Play("Play");
}

void DragSoap::OnFrame() {
    // A freeze or an open panel takes the soap out of the finger's hold, and it heads home even
    // while the finger is still down.
    const bool held = IsDraged && !ValueManager::IsFreezed && !UIManager::InUI;
    held ? FollowFinger() : GoHome();
    const Vec3 at = Owner().Position();
    if (held) gaze::Aim(gaze::kAhead + Vec2{at.x / 4, at.y / 6});
    gaze::Blend(gaze::kLayer, held ? 5 : -5);
    Shadow->color.a = Lerp(Shadow->color.a, held ? 0 : 0.8f, 3 * Time::Delta());
    Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), Euler({0, 0, held ? kLean * at.x : 0}), 6 * Time::Delta()));
}

void DragSoap::PlayBubble() {
    AudioSource& voice = FreeSource(AudioSrcs);
    voice.pitch = Random::Range(0.9f, 1.2f);
    voice.PlayDelayed(Random::Range(0.1f, 0.2f));
}

void Bubble::OnStart() {
    currectScale = Owner().LocalScale();
    StartPos = Owner().LocalPosition();
    // A place in the world, unlike StartPos, because OnFrame moves the sinking bubble by its world
    // position.
    NewPosition = Owner().Position() - 3.0f * kUp;
    // Comes last, as it puts the bubble back to the place and scale recorded above.
    BackToNormal();
}

void Bubble::BackToNormal() {
    state_ = State::Hidden;
    Get<SpriteRenderer>()->SetEnabled(false);
    Get<Collider>()->SetEnabled(false);
    Owner().SetLocalPosition(StartPos);
    Owner().SetLocalScale(currectScale);
}

void Bubble::SoapMouseUp() {
    if (!IsShown()) Get<Collider>()->SetEnabled(false);
}

void Bubble::ClickOnBubble() {
    if (IsShown()) state_ = State::Washing;
}

void Bubble::OnTriggerEnter(Ref<Object> other) {
    if (ValueManager::IsFreezed) return;
    if (other->tag == kWaterTag) return ClickOnBubble();
    if (other->name != "Soap") return;
    other->Get<DragSoap>()->PlayBubble();
    // Set before the check below, so rubbing with another soap also changes the foam that is
    // already there.
    Get<SpriteRenderer>()->sprite = Bathroom::instance->CurrectColor;
    if (IsShown()) return;
    state_ = State::Foamed;
    Get<SpriteRenderer>()->SetEnabled(true);
    // Starts from nothing, and OnFrame grows it to its full scale.
    Owner().SetLocalScale(0);
}

void Bubble::OnPointerUp() {
    if (IsShown()) Bathroom::instance->ClickOnBubbles();
}

void Bubble::OnFrame() {
    const Vec3 scale = Owner().LocalScale();
    if (state_ == State::Foamed && scale != currectScale) {
        Owner().SetLocalScale(MoveTowards(scale, currectScale, UnevenStep(8, 7, 10)));
    } else if (state_ == State::Washing) {
        // Reached on the frame after the scale came down to zero; the reset also gives back the
        // place and scale for the next foam.
        if (scale.x <= 0) return BackToNormal();
        Owner().SetLocalScale(MoveTowards(scale, Vec3{0}, UnevenStep(5, 6, 7)));
        Owner().SetPosition(MoveTowards(Owner().Position(), NewPosition, UnevenStep(1, 1, 2)));
    }
}

void DestroyWaterDrops::OnTriggerEnter(Ref<Object> other) {
    // Ends a drop on contact, ahead of its set lifetime, and leaves whatever is not water alone.
    if (other->tag == kWaterTag) other->Destroy();
}

}  // namespace nuvi
