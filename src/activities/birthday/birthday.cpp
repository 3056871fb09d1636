/*
 * Starts and ends the birthday party and lets its two piñatas be hit. Each piñata counts its own
 * hits in HowMuch, which names the next animator state and, at kBurst, shuts out further taps. A
 * timer can burst what the child has left whole, through PunchAll on the right piñata.
 */
#include "activities/birthday/birthday.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "platform/audio/audio_source.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr auto kHitBeforeKey = "FingerPinatas";
constexpr float kBurstAfter = 9;

}  // namespace

void BirthdayManager::Describe(Schema<BirthdayManager>& schema) { NUVI_OPERATIONS(schema, SpeedUp); }

void BirthdayManager::OnEnable() {
    house::Rooms().GoToBirthday(true);
    house::Rooms().SetShadowCharacherInBirthday(false);
}

void BirthdayManager::SpeedUp() {
    // The exchange lets the first call through alone; a repeated one finds over_ set and does
    // nothing.
    if (!std::exchange(over_, true)) house::Heroine().ExitBirthday();
}

void BirthdayClick::Describe(Schema<BirthdayClick>& schema) { NUVI_FIELDS(schema, IsRight, Other, Finger); }

void BirthdayClick::OnEnable() {
    HowMuch = 1;
    // The finger is a hint for a child who has never hit a piñata: Click stores the key that keeps
    // it hidden from then on.
    Finger->SetActive(!StoredFlag(Saves(), kHitBeforeKey));
    After(Seconds(kBurstAfter), [this] {
        if (HowMuch < kBurst) PunchAll();
    });
}

void BirthdayClick::Click() {
    if (HowMuch >= kBurst) return;
    Finger->SetActive(false);
    // The state is named with the number before it is raised. From 1, the first tap of the right
    // one plays "R1", the second plays "R2" and leaves 3, which is kBurst, so a third returns
    // above.
    Owner().Parent()->Get<Animator>()->Play(HitState(HowMuch++));
    Saves().SetInt(kHitBeforeKey, 1);
    Get<AudioSource>()->pitch = Random::Range(0.95f, 1.1f);
    Get<AudioSource>()->Play();
}

void BirthdayClick::PunchAll() {
    // Both piñatas start a timer, but the left one's stops here, so that the pair is handled once.
    if (IsRight != "R") return;
    Finger->SetActive(false);
    for (BirthdayClick* pinata : {this, &*Other}) {
        // One that has burst would otherwise be whole again, to burst a second time.
        if (std::exchange(pinata->HowMuch, kBurst) == kBurst) continue;
        pinata->Owner().Parent()->Get<Animator>()->Play(pinata->HitState(kBurst - 1));
        pinata->Get<AudioSource>()->Play();
    }
}

}  // namespace nuvi
