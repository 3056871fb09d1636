#include "house/needs/value_manager.h"

#include "house/activity_link.h"
#include "house/bed/bedroom_control.h"
#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/ui/text.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

struct StoredNeed {
    const char* key;
    float fallback;
};
constexpr std::array<StoredNeed, kNeedCount> kStoredNeeds{
    {{"ValueLiving", 0}, {"ValueKitchen", 0}, {"ValueWc", 0}, {"ValueBedroom", 50}}};
constexpr auto kDirtyKey = "IsDirty";
constexpr auto kSleepingKey = "IsSleeping";

}  // namespace

void ValueManager::Describe(Schema<ValueManager>& schema) {
    NUVI_FIELDS(schema, RoomValues, Bedroom, NightMode, ElementsForDisable, Cloud);
    NUVI_OPERATIONS(schema, AddToRoomx, AddToRoom, AddPerSecRoom, AddPerSec, RemovePerSecRoom, Toggle, Sleeping,
                    SetDirty);
}

void ValueManager::OnCreate() {
    for (int need = 0; need < kNeedCount; ++need) {
        const auto [key, fallback] = kStoredNeeds[need];
        // A need out of its range is taken as the nearest end of it; only one that is no number at all is not.
        const float stored = Saves().GetFloat(key, fallback);
        RoomValues[need].Load(std::isnan(stored) ? fallback : std::clamp(stored, 0.0f, RoomValue::kFull));
    }
    IsInBath = IsInTeeths = IsFreezed = false;
    // A bath that the game left before she did still pays its hygiene, with the experience that it may bring, as
    // leaving it does, and washes her dirt off.
    if (const float credit = ActivityLink::Get().TakeBathCreditDue(); credit > 0) {
        AddToRoomx(credit, Need::Hygiene);
        SetDirty(false);
    }
    IsDirty = StoredFlag(Saves(), kDirtyKey);
    house::Heroine().DirtyTex(IsDirty ? Fade::In : Fade::Out);
}

void ValueManager::OnStart() {
    IsSleeping = StoredFlag(Prefs(), kSleepingKey);
    if (IsSleeping) {
        // Hungry, or rested beyond tired, she is awake in the dark.
        refused_ = IsLow(Need::Food) || Of(Need::Energy) > kTired;
        house::Rooms().GoToRoom(RoomId::Bedroom);
        if (refused_) {
            house::Heroine().CheckIddleState(1);
        } else {
            house::Heroine().PlayAnim("SleepIddle", 0);
        }
        // The dream and the offers, as when the light went out.
        if (TutorialIsDone()) ForSleepCloudElementsED(refused_);
        house::Rooms().SleepAdWhenSleep(true);
    }
    ShowNight(IsSleeping);
}

void ValueManager::OnLateFrame() {
    for (RoomValue& need : RoomValues) need.Refresh();
}

void ValueManager::AddToRoomx(float howmuch, Need need) {
    At(need).AdDirect(howmuch);
    // The stamp stays: these values have not yet lost the time since it, which the next tick brings.
    SavePrefs();
}

void ValueManager::AddPerSecRoom(float seconds, Need need) {
    At(need).AdPerRoom(seconds);
    SavePrefs();
}

void ValueManager::RemovePerSecAll(float seconds) {
    if (seconds <= 0) return;
    for (const Need need : {Need::Happiness, Need::Food, Need::Hygiene}) RemovePerSecRoom(seconds, need);
    // The tick saves these with its stamp.
    IsSleeping ? At(Need::Energy).AdPerRoom(seconds) : RemovePerSecRoom(seconds, Need::Energy);
}

void ValueManager::SavePrefs() {
    for (int need = 0; need < kNeedCount; ++need) Saves().SetFloat(kStoredNeeds[need].key, RoomValues[need].Valuee);
}

void ValueManager::Toggle() {
    const bool lightsOut = !IsSleeping;
    house::Rooms().SleepAdWhenSleep(lightsOut);
    Sleeping(lightsOut);
    lightsOut ? Bedroom->CheckBttnSkip() : Bedroom->SkipBttn->SetActive(false);
    if (lightsOut) TutorialManager::GoTo(step::kAsleep);
    house::Clouds().RemoveClouds();
    PlaySound(Sound::LightSwitch);
}

void ValueManager::Sleeping(bool asleep) {
    IsSleeping = asleep;
    Prefs().SetInt(kSleepingKey, asleep);
    CharacterControll& heroine = house::Heroine();
    if (!asleep) {
        if (heroine.IsIn({"SleepIddle", "SleepStart", "Sleep_HeadPunch", "Sleep_HeadPunch2"}))
            heroine.PlayAnim("Wake_Up", 0.03f);
    } else if (refused_ = IsLow(Need::Food) || Of(Need::Energy) >= kTired; !refused_) {
        heroine.PlayAnim("SleepStart");
        heroine.SleepPet();
    } else {
        heroine.PlayAnim("Light_On");
    }
    ShowNight(asleep);
    if (!asleep || TutorialIsDone()) ForSleepCloudElementsED(!asleep || refused_);
}

void ValueManager::ShowNight(bool night) {
    NightMode->SetActive(night);
    Bedroom->SetImg(!night);
    Bedroom->BackButton->SetActive(!night);
}

void ValueManager::SetDirty(bool dirty) {
    IsDirty = dirty;
    Saves().SetInt(kDirtyKey, dirty);
}

void ValueManager::ForSleepCloudElementsED(bool awake) {
    SetActive(ElementsForDisable, awake);
    Cloud->SetActive(!awake);
}

void ValueManager::EDLight(RoomId room) {
    for (int need = 0; need < kNeedCount; ++need) RoomValues[need].Light->SetActive(need == IndexOf(room));
    EDtext(room);
}

void ValueManager::EDtext(RoomId room) {
    for (int need = 0; need < kNeedCount; ++need) RoomValues[need].Value->Owner().SetActive(need == IndexOf(room));
}

}  // namespace nuvi
