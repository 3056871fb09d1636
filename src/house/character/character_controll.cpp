/*
 * Places the heroine or a pet, chooses the set of animations, and turns the needs into an idle, a
 * reaction and a thought cloud. `GoToRoom` places her and calls `CheckIddleState`, which forgets
 * the last mood and lets `SetIddle` choose again. `SetIddle` asks `MoodOfNeeds` and goes through
 * `EnterMood`, so that a mood acts only when it is new. All idles end in `PlayAnim`, which checks
 * the state against the current set. Much of the state is shared with `ValueManager`,
 * `PunchControl` and the bedroom, and pets skip the parts that are the heroine's alone.
 */
#include "house/character/character_controll.h"

#include "house/activity_link.h"
#include "house/character/character_audio.h"
#include "house/character/punch_control.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/talk/scene_control.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/skinned_mesh.h"
#include "services/prefs_save.h"

namespace nuvi {
namespace {

// The animator's parameters for one reaction. `variants` is how many versions there are, so the
// number sent lies from 0 to `variants` - 1.
struct ReactionParameters {
    const char* variant;
    const char* trigger;
    int variants;
};

/// By `CharacterControll::Reaction`.
constexpr std::array<ReactionParameters, 11> kReactions{{
    {"Normal_Int", "Normal_Trigg", 4},
    {"Kitchen_Int", "Kitchen_Trigg", 4},
    {"Sad_Int", "Sad_Trigg", 2},
    {"Dirty_Int", "Dirty_Trigg", 3},
    {"DirtySad_Int", "DirtySad_Trigg", 3},
    {"Teeth_Int", "Teeth_Trigg", 2},
    {"KitcSlepy_Int", "KitcSlepy_Trigg", 3},
    {"DirtySlepy_Int", "DirtySlepy_Trigg", 3},
    {"TethSlepy_Int", "TethSlepy_Trigg", 3},
    {"Sleepy_Int", "Seepy_Trigg", 5},
    {"BNormal_Int", "BNormal_Trigg", 5},
}};

constexpr float kIdleFade = 0.1f;

// Which parts answer a touch in each place; poses not named here leave all of her touchable.
Touchable TouchableAt(Pose pose) {
    if (pose == Pose::Kitchen || pose == Pose::Bath) return Touchable::Head;
    return pose == Pose::Teeth ? Touchable::HeadAndLegs : Touchable::All;
}

}  // namespace

void CharacterControll::Describe(Schema<CharacterControll>& schema) {
    NUVI_FIELDS(schema, IsPet, Anim, AnimControllers, CharCollection, Meshes, Mats, TexSet, MakeUpColls, Colliders,
                Leafs, ListOfParticles, MainParent);
    // `CheckState` is paired with the operation to test the state name in its arguments.
    schema.Operation<&CharacterControll::PlayAnim, &CharacterControll::CheckState>("PlayAnim");
    NUVI_OPERATIONS(schema, GoToRoom, SetAnimator, CheckIddleState, SetIddle, PlayNewReaction, SleepPet, EDColl,
                    SetCollidersMakeUp, SetPunchColliders, IsUp, ResetNightMare, CallReactionNightMare, EnableParticle,
                    DisablePart, DisableAllPart, Toggle, TryListen, StopListen, ExitBirthday);
    NUVI_OPERATIONS(schema, DirtyTex, BirthdayTex, SetNoneText, IceTex, CheckBubble, EdLeafs, EDHole);
}

void CharacterControll::OnCreate() {
    // Only the first heroine becomes `instance`; a pet must never take that place.
    if (IsPet || instance) return;
    instance = this;
    // Static, so it would otherwise keep its value from an earlier scene.
    IsInsideBedroom = false;
}

void CharacterControll::OnEnable() {
    // A pet gets the house set directly, because `SetAnimator` ignores pets.
    if (IsPet) return Anim->SetController(AnimControllers.at(AnimSet::House));
    SetCollidersMakeUp(false);
    RestoreTeeth();
    LoadHue();
    SetAnimator(AnimSet::House);
}

void CharacterControll::OnDisable() {
    if (!IsPet) ResetAll();
}

void CharacterControll::Place(Pose pose) {
    // A pet has no place of its own in some scenes.
    const auto& places = CharCollection->Rooms;
    // A pet without an entry for the pose goes to `OffStage`. For the heroine each pose used must
    // have an entry, as `at` fails without one.
    const RoomCurrect& place = places.at(IsPet && !places.contains(pose) ? Pose::OffStage : pose);
    Owner().SetPosition(place.Position);
    Owner().SetRotation(Euler(place.Rotation));
    Owner().SetLocalScale(place.Scale);
}

void CharacterControll::PlaceWith(Pose pose, AnimSet set) {
    if (IsPet) return;
    Place(pose);
    SetAnimator(set);
}

void CharacterControll::ResetCharBeforeCloseMap() {
    // The parent comes first, since the local scale that `Place` sets is relative to it.
    Owner().SetParent(MainParent);
    PlaceWith(ValueManager::IsSleeping ? Pose::Asleep : LastRoomBeforeMap, WhichAnimBeforeLevelMap);
    CheckIddleState(1);
}

void CharacterControll::ExitBirthday() {
    Time::SetScale(1);
    house::Rooms().GoToBirthday(false);
    house::Level().EDLevelUpChest(true);
}

void CharacterControll::GoToRoom(Pose pose) {
    // Keeps the room that was asked for, before sleep replaces it. A sleeper sent to the kitchen
    // is placed as `Asleep`, yet `Kitchen` is what is remembered.
    LastRoomBeforeMap = pose;
    if (ValueManager::IsSleeping) pose = Pose::Asleep;
    Place(pose);
    if (pose != Pose::OffStage) Get<CharacterAudio>()->Unmute();
    CheckIddleState(1);
    PunchControl::IsFalled = false;
    PunchControl::AllColliders = TouchableAt(pose);
    // The upper layers are faded out so that nothing left on them covers the new room's idle.
    Anim->SetLayerWeight(1, 0);
    Anim->SetLayerWeight(2, 0);
    DisableAllPart();
    if (ValueManager::IsFreezed) UnfreezeWithoutSound();
    house::Clouds().GoToRoom(pose);
}

void CharacterControll::SetAnimator(AnimSet set) {
    if (IsPet) return;
    Anim->SetController(AnimControllers.at(set));
    CurrentAnimator = set;
    // The map's own set is not recorded, so `ResetCharBeforeCloseMap` can return to the one used
    // before it.
    if (set != AnimSet::LevelMap) WhichAnimBeforeLevelMap = set;
}

void CharacterControll::PlayAnim(const StateName& state, float fade, int layer, int Faster) {
    const std::string& name = state.name;
    // Already in the state: the animation is not restarted, and its sounds are not cut either.
    if (Anim->IsIn(name, layer)) return;
    Interrupt();
    // A `Faster` of 1 or more takes a tenth of the fade, so 0.1 seconds becomes 0.01.
    if (Anim->HasState(name, layer)) return Anim->CrossFade(name, Faster < 1 ? fade : fade / 10, layer);
    // A state that no set knows is an error and throws. One that another set has is only logged,
    // as the request may just have come while a different set was in use.
    if (!AnySetHas(name, layer)) {
        throw std::runtime_error(fmt::format("{}: none of the animations of {} has a state '{}' on layer {}",
                                             state.place, Owner().Path(), name, layer));
    }
    log::Debug("{} has no state {} on layer {} of set {}", Owner().Path(), name, layer, IndexOf(CurrentAnimator));
}

bool CharacterControll::AnySetHas(std::string_view state, int layer) const {
    const auto has = [&](const AnimatorController& controller) {
        // Layers are found by name, and the name is the number as text: layer 0 is "0".
        const auto index = controller.FindLayer(std::to_string(layer));
        return index && controller.layers[*index].Find(state);
    };
    return Anim->HasState(state, layer) ||
           std::ranges::any_of(AnimControllers, [&](const auto& set) { return set.second && has(*set.second); });
}

void CharacterControll::CheckState(std::span<const Node> arguments) const {
    // The arguments stand as in `PlayAnim`: the state first, the layer third and 0 if left out.
    // The failure is reported at the state's name.
    const int layer = arguments.size() > 2 ? arguments[2].Int() : 0;
    if (!AnySetHas(arguments.front().Text(), layer)) {
        arguments.front().Fail(fmt::format("none of the animations of {} has a state '{}' on layer {}", Owner().Path(),
                                           arguments.front().Text(), layer));
    }
}

bool CharacterControll::IsIn(std::initializer_list<std::string_view> states) const {
    return std::ranges::count(states, Anim->CurrentState()) > 0;
}

// Ends what belongs to the animation being left, namely its sounds and the open hole.
void CharacterControll::Interrupt() {
    Get<CharacterAudio>()->StopAll();
    if (holeOpen_) EDHole(0);
}

void CharacterControll::CheckIddleState(int faster) {
    // With the mood forgotten, `EnterMood` takes even an unchanged one as new, so its idle and
    // reaction play again.
    CurrectEnum = Enums::none;
    Interrupt();
    // In the bath and at the teeth those activities keep their own animation; the mood stays
    // `none` meanwhile.
    if (!ValueManager::IsInTeeths && !ValueManager::IsInBath) SetIddle(faster);
}

// The order is the priority. If she is both hungry and tired, the mood is `Kitchen`, and tiredness
// only selects the sleepy variant in `SetIddle`.
CharacterControll::Enums CharacterControll::MoodOfNeeds() {
    const ValueManager& needs = house::Needs();
    if (needs.IsLow(Need::Food)) return Enums::Kitchen;
    if (needs.IsLow(Need::Hygiene) || ValueManager::IsDirty) return Enums::Wc;
    if (TeethAreSavedDirty()) return Enums::Teeths;
    if (needs.IsLow(Need::Energy)) return Enums::Bedroom;
    if (needs.IsLow(Need::Happiness)) return Enums::Sad;
    return Enums::Normal;
}

void CharacterControll::SetIddle(int faster) {
    ValueManager& needs = house::Needs();
    CloudsManager& clouds = house::Clouds();
    const bool sleepy = needs.IsLow(Need::Energy);
    if (ValueManager::IsSleeping) {
        // With the light out she truly sleeps only if she does not refuse, is not fully rested and
        // is not too hungry. Otherwise she lies awake in `Light_On`. Either way no mood is entered
        // and no cloud made.
        const bool sleeps = !needs.RefusesSleep() && needs.Of(Need::Energy) < RoomValue::kFull &&
                            needs.Of(Need::Food) > ValueManager::kLow;
        PlayIdle(sleeps ? "SleepIddle" : "Light_On", faster);
        return;
    }
    switch (MoodOfNeeds()) {
        case Enums::Kitchen:
            if (EnterMood(Enums::Kitchen, sleepy ? "SleepKitchenIddle" : "Kitchen_Iddle",
                          sleepy ? Reaction::KitchenSleepy : Reaction::Kitchen, faster)) {
                clouds.CreateCloud(NeedCloud::Food);
            }
            break;
        case Enums::Wc:
            if (EnterMood(Enums::Wc, sleepy ? "SleepDirtyIddle" : "DirtyIddle",
                          sleepy ? Reaction::DirtySleepy : Reaction::Dirty, faster)) {
                // Low hygiene alone also leads here, so the dirt is now recorded and shown. While
                // `IsDirty` stands, `MoodOfNeeds` returns `Wc` even if hygiene has risen, unless
                // hunger comes first.
                needs.SetDirty(true);
                DirtyTex(Fade::In);
                clouds.CreateCloud(NeedCloud::Washing);
            }
            break;
        case Enums::Teeths:
            if (EnterMood(Enums::Teeths, sleepy ? "SleepTeethIddle" : "Teeth_Iddle",
                          sleepy ? Reaction::TeethSleepy : Reaction::Teeth, faster)) {
                clouds.CreateCloud(NeedCloud::Teeth);
            }
            break;
        case Enums::Bedroom:
            if (EnterMood(Enums::Bedroom, "Bedroom_Iddle", Reaction::Sleepy, faster)) {
                clouds.CreateCloud(NeedCloud::Sleep);
            }
            break;
        case Enums::Sad:
            if (EnterMood(Enums::Sad, "Sad_Iddle", Reaction::Sad, faster)) clouds.CreateCloudHappy();
            break;
        default: {
            const bool inBed = PrefsSave::LastRoom == RoomId::Bedroom && IsInsideBedroom;
            if (EnterMood(Enums::Normal, inBed ? "Normal_Bedroom" : "Normal_Iddle",
                          inBed ? Reaction::Bed : Reaction::Normal, faster)) {
                clouds.CreateCloudOther();
            }
        }
    }
}

bool CharacterControll::EnterMood(Enums mood, const std::string& state, Reaction reaction, int faster) {
    // Stores the new mood and compares the old one in a single step. Two calls with `Kitchen` in a
    // row return true, then false, so the caller makes one cloud and not two.
    if (std::exchange(CurrectEnum, mood) == mood) return false;
    PlayIdle(state, faster);
    PlayNewReaction(reaction);
    return true;
}

void CharacterControll::PlayIdle(const std::string& state, int faster) {
    // Away from the house she keeps the idle of the place she is in, which knows nothing of her moods.
    if (CurrentAnimator == AnimSet::House || CurrentAnimator == AnimSet::Wardrobe) {
        PlayAnim(state, kIdleFade, 0, faster);
    }
}

void CharacterControll::PlayNewReaction(Reaction reaction) {
    if (IsPet || CurrentAnimator != AnimSet::House) return;
    // `parameters` refers into the constant table, so it is still valid when the delay is over.
    After(RealSeconds(0.1f), [this, &parameters = kReactions.at(IndexOf(reaction))] {
        // Asked again, because the set may have changed during the delay.
        if (CurrentAnimator != AnimSet::House) return;
        Anim->SetBool("InLivingRoom", LastRoomBeforeMap == Pose::Living);
        // The variant is set before the trigger, so that the transition finds it in place.
        Anim->SetInt(parameters.variant, RandomInt(parameters.variants));
        Anim->SetTrigger(parameters.trigger);
    });
}

int CharacterControll::RandomInt(int count) {
    const int first = Random::Range(0, count);
    // Draws once more on a repeat, which makes one rarer without ruling it out: with 4 variants
    // the chance falls from 1 in 4 to 1 in 16. `LastInt` is shared by all reactions.
    return LastInt = first == LastInt ? Random::Range(0, count) : first;
}

void CharacterControll::SleepPet() {
    if (const auto pet = house::Pet()) pet->PlayAnim("SleepStart");
}

void CharacterControll::SetCollidersMakeUp(bool on) {
    for (const Ref<Collider>& box : MakeUpColls) box->SetEnabled(on);
}

void CharacterControll::SetPunchColliders(Touchable parts) { PunchControl::AllColliders = parts; }

void CharacterControll::IsUp(int up) {
    // Any value but 1 leaves the fall as it is.
    if (up == 1) PunchControl::IsFalled = false;
}

void CharacterControll::ResetNightMare() {
    // Addresses the heroine and not this object, so it also works when a pet's component runs it.
    house::Heroine().Anim->SetInt("NightMare", 0);
    SetPunchColliders(Touchable::Head);
}

void CharacterControll::CallReactionNightMare(int kind) {
    if (kind == 0) house::Heroine().PlayAnim("NightmareReactionDog", 0);
    // Touches are shut off for every `kind`; `ResetNightMare` gives the head back.
    SetPunchColliders(Touchable::Nothing);
}

void CharacterControll::CheckBubble() {
    const bool foamed = ActivityLink::Get().IsFoamed();
    Anim->SetBool("CanDoBubbles", !foamed);
    // An even chance, drawn only when bubbles are possible; otherwise the last draw stays.
    if (!foamed) Anim->SetBool("RandomAnim", Random::Range(0, 100) >= 50);
}

void CharacterControll::Toggle() { house::Needs().Toggle(); }
void CharacterControll::TryListen() { SceneControl::instance->ClickButtonStart(); }
void CharacterControll::StopListen() { SceneControl::instance->ClickButtonStop(); }

void CharacterShadowControl::OnLateFrame() {
    const Vec3 position = character->Position();
    const Vec3 moved = position - previousPosition;
    // Compares the squared distance, so the shadow stays until she is about 0.07 away.
    // `previousPosition` changes only when it follows, so slow steps add up: one of 0.05 is
    // ignored, a second in the same direction moves it.
    if (glm::dot(moved, moved) <= 0.005f) return;
    // Follows in x and z but keeps its own height, so it does not rise with her.
    Owner().SetPosition({position.x, Owner().Position().y, position.z});
    previousPosition = position;
}

}  // namespace nuvi
