/*
 * Runs the shower head from press to release, and the thaw after a freeze. A press starts the
 * spray, the drops, the sound and her animation, by the heat that the slider shows; frames then
 * move the head, and a release stops it all and credits the hygiene. DeleteFrozen cuts the shower
 * off in the same way, then waits before it clears the frozen state. Both go through StopWater,
 * which ends this component's sequences, so whatever has to run afterwards is started after it.
 */
#include "activities/bath/drag_shower.h"

#include "activities/bath/bathroom.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/slider.h"
#include "services/instance.h"
#include "services/panel.h"
#include "services/saved.h"

namespace nuvi {
namespace {

enum : int { kSplashes, kSteam };
/// The head's range of local heights.
constexpr float kLowest = 0.058f;
constexpr float kHighest = 0.077f;
// A drop every 0.1 seconds that lives for 0.6 keeps about six of them in the air.
constexpr float kDropGap = 0.1f;
constexpr float kDropLife = 0.6f;
/// From a release until the spray is put away.
constexpr float kSprayAway = 0.6f;
constexpr float kFrozenSeconds = 5;
/// By `DragShower::Water`: how the names of her states begin.
constexpr std::array kStatePrefixes{"Shower", "HotShower", "ColdShower"};

}  // namespace

void DragShower::Describe(Schema<DragShower>& schema) {
    NUVI_FIELDS(schema, EffWater, OtherEff, Slid, AudioSrc, ListOfClips, CaseForWater, PrefabWater, WaterEffUI,
                FrozenUI);
}

// Both bounds count as normal: 0.3 and 0.7 give Normal, 0.29 gives Cold and 0.71 gives Hot.
DragShower::Water DragShower::WaterAt(float value) {
    if (value > 0.7f) return Water::Hot;
    return value < 0.3f ? Water::Cold : Water::Normal;
}

void DragShower::OnCreate() { ClaimInstance(instance, *this); }

void DragShower::OnPointerDown() {
    if (!MayAct(step::kShower) || !CanDrag) return;
    PickUp();
    // A release less than kSprayAway ago still has its timer waiting, which would hide the spray
    // that starts here.
    Stop(sprayAway_);
    Bathroom::instance->EnableCollDestroyer();
    const Water water = WaterAt(Slid->Value());
    EffWater->Owner().SetActive(true);
    EffWater->Play();
    OtherEff[kSplashes]->Play();
    if (water == Water::Hot) OtherEff[kSteam]->Play();
    Start(CreateWater());
    SetAnims(water, true);
    AudioSrc->clip = ListOfClips[IndexOf(water)];
    // The cold clip plays once; the other two repeat until StopWater.
    AudioSrc->loop = water != Water::Cold;
    AudioSrc->Play();
}

// Has no end of its own: it makes drops until StopWater stops the sequences.
Sequence DragShower::CreateWater() {
    while (true) {
        CreatePrefab();
        co_await Seconds(kDropGap);
    }
}

void DragShower::CreatePrefab() {
    PrefabWater.MakeAt({Vec2{Owner().Position()}, CaseForWater->Position().z}, CaseForWater)->DestroyAfter(kDropLife);
}

void DragShower::OnFrame() {
    if (IsDraged) {
        FollowFinger();
        const Vec3 at = Owner().LocalPosition();
        // The head follows the finger sideways without a limit, but its height stays in its narrow
        // range and its depth at zero.
        Owner().SetLocalPosition({at.x, std::clamp(at.y, kLowest, kHighest), 0});
    } else if (!ValueManager::IsFreezed) {
        GoHome();
    }
}

void DragShower::StopWater() {
    StopSequences();
    IsDraged = false;
    AudioSrc->Stop();
    for (const Ref<ParticleEffect>& effect : {EffWater, OtherEff[kSplashes], OtherEff[kSteam]}) effect->Stop();
    CaseForWater->DestroyChildren();
}

void DragShower::OnPointerUp() {
    if (!MayAct(step::kShower)) return;
    Bathroom& bath = *Bathroom::instance;
    // Has to come before the sequences started below, since it would stop them as well.
    StopWater();
    sprayAway_ = After(Seconds(kSprayAway), [this] { DisableParticle(); });
    if (CanDrag) {
        const Water water = WaterAt(Slid->Value());
        if (water == Water::Normal) Start(WaterEffEnter());
        SetAnims(water, false);
        bath.DisableCollDestroyer();
    }
    CreditHygiene();
    if (!TutorialIsDone()) bath.Unload(0.5f);
    if (StoredFlag(Prefs(), key::kSoapBlink)) {
        Prefs().SetInt(key::kShowerBlink, 1);
        bath.CheckShowerBlink();
    }
}

void DragShower::CreditHygiene() {
    ValueManager& needs = house::Needs();
    const bool dirty = ValueManager::IsDirty;
    // A dirty Nuvi earns a flat 50, a clean one what her hygiene lacks to be full.
    Bathroom::instance->Credit(dirty ? kDirtCredit : RoomValue::kFull - needs.Of(Need::Hygiene));
    if (!dirty) return;
    house::Heroine().DirtyTex(Fade::Out);
    needs.SetDirty(false);
}

std::string DragShower::StateOf(Water water, std::string_view phase) {
    return kStatePrefixes[IndexOf(water)] + std::string(phase);
}

// A release reads the slider anew. If it went from 0.5 to 0.8 during the shower, she is in
// "Shower_Iddle" while the hot state is asked for, so no closing animation fits and she goes
// straight back to "Bathroom_Iddle".
void DragShower::SetAnims(Water water, bool starts) {
    CharacterControll& heroine = house::Heroine();
    if (water == Water::Hot && !starts) log::Debug("HotShower_Iddle");
    if (starts) {
        heroine.PlayAnim(StateOf(water, "_Start"));
    } else if (heroine.IsIn({StateOf(water, "_Iddle")}) || (water == Water::Hot && heroine.IsIn({"HotShower_Start"}))) {
        heroine.PlayAnim(StateOf(water, "_End"));
    } else {
        heroine.PlayAnim("Bathroom_Iddle", water == Water::Normal ? 0.01f : 0.02f);
    }
}

Sequence DragShower::WaterEffEnter() {
    co_await Seconds(0.6f);
    OpenPanel(WaterEffUI);
    co_await Seconds(3);
    WaterEffUI->SetActive(false);
}

void DragShower::DisableParticle() { EffWater->Owner().SetActive(false); }

void DragShower::DeleteFrozen(bool justFrozen) {
    // Also ends a thaw that is already waiting, so a call with false during the five seconds
    // replaces the rest of them with a tenth of a second.
    StopWater();
    DisableParticle();
    if (justFrozen) FrozenED(true);
    Start(WaitToDeleteFrozen(justFrozen ? kFrozenSeconds : 0.1f));
}

void DragShower::FrozenED(bool shown) {
    if (shown) {
        OpenPanel(FrozenUI);
    } else {
        StartInScene(ClosePanel(FrozenUI, Seconds(0.4f)));
    }
}

Sequence DragShower::WaitToDeleteFrozen(float time) {
    co_await Seconds(time);
    SetAnims(Water::Cold, false);
    house::Heroine().UnfreezeWithoutSound();
    // From here on OnFrame carries the head home again, and MayAct no longer refuses for the
    // frost.
    ValueManager::IsFreezed = false;
    FrozenED(false);
}

}  // namespace nuvi
