#include "house/needs/room_value.h"

#include <fmt/format.h>

#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/run.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr float kDirectGrantAbove = 90;
constexpr float kTimedGrantAbove = 95;
constexpr float kBarTolerance = 0.03f;

/// Red while the need shows in her mood, then yellow, then green.
Color BarColor(float fill) {
    const Color low{1, 0.361f, 0.486f, 1}, middling{1, 0.788f, 0.302f, 1}, high{0.373f, 0.839f, 0.541f, 1};
    return Lerp(Lerp(low, middling, (fill - 0.2f) / 0.1f), high, (fill - 0.55f) / 0.1f);
}

}  // namespace

void RoomValue::Describe(Schema<RoomValue>& schema) {
    NUVI_FIELDS(schema, Img, Value, Light, RemovePer, AddPer, HowMuchValueToReset, HowMuchAdToLevel, FlyItem,
                ListOfParticles);
}

void RoomValue::Set(float value) {
    Valuee = std::clamp(value, 0.0f, kFull);
    if (Value) Value->text = fmt::format("{:.0f}%", std::round(Valuee));
}

void RoomValue::Load(float value) {
    Set(value);
    Img->fill = Valuee / kFull;
}

void RoomValue::RemovePerRoom(float seconds) {
    Set(Valuee - RemovePer * seconds);
    RearmGrant();
}

void RoomValue::AdPerRoom(float seconds) {
    const float target = Valuee + AddPer * seconds;
    if (target >= kFull) {
        // The step that fills the need brings its experience too, also one that jumps past the mark, as the last
        // tick of a sleep or the time away does; one that was full already brings nothing again.
        const bool fills = Valuee < kFull;
        Set(kFull);
        if (fills && seconds > 0) GrantExperience();
        return;
    }
    CallParticle(target);
    Set(target);
    if (seconds > 0 && Valuee > kTimedGrantAbove) GrantExperience();
    RearmGrant();
}

void RoomValue::AdDirect(float howmuch) {
    const float target = Valuee + howmuch;
    if (target >= 0 && target < kFull) CallParticle(target);
    Set(target);
    if (howmuch > 0 && Valuee > kDirectGrantAbove) GrantExperience();
    RearmGrant();
}

void RoomValue::CallParticle(float ToGet) {
    if (!ListOfParticles->Owner().IsActive()) return;
    if (!ListOfParticles->IsEmitting()) ListOfParticles->Play();
    const Ref<ParticleAutoStop> stop = ListOfParticles->Get<ParticleAutoStop>();
    stop->TimeToStop = std::clamp(std::abs(ToGet - Valuee) / 10, 1.0f, 5.0f);
    stop->Start(stop->CheckIfAlive());
}

std::string RoomValue::GrantKey() const { return "FlyItem" + FlyItem->name; }

void RoomValue::GrantExperience() {
    // A damaged mark below 0 is nearer to the 0 of a grant still to come than to the 1 of one had.
    if (!TutorialIsDone() || StoredFlag(Prefs(), GrantKey())) return;
    house::Level().AdLevelFloatDirect(HowMuchAdToLevel);
    Prefs().SetInt(GrantKey(), 1);
    FlyItem->SetActive(true);
}

void RoomValue::RearmGrant() {
    if (Valuee < HowMuchValueToReset && Prefs().GetInt(GrantKey()) != 0) Prefs().SetInt(GrantKey(), 0);
}

void RoomValue::Refresh() {
    const float target = Valuee / kFull;
    if (std::abs(Img->fill - target) > kBarTolerance) Img->fill = MoveTowards(Img->fill, target, Time::Delta());
    Img->color = BarColor(Img->fill);
}

void ParticleAutoStop::Describe(Schema<ParticleAutoStop>& schema) { NUVI_FIELDS(schema, TimeToStop, OnlyDeactivate); }

Sequence ParticleAutoStop::CheckIfAlive() {
    const Ref<ParticleEffect> effect = Get<ParticleEffect>();
    if (TimeToStop != kNoTimedStop) {
        co_await Seconds(TimeToStop);
        effect->Stop();
        co_return;
    }
    do {
        co_await Seconds(0.5f);
    } while (effect->IsAlive());
    OnlyDeactivate ? Owner().SetActive(false) : Owner().Destroy();
}

}  // namespace nuvi
