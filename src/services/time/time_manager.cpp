#include "services/time/time_manager.h"

#include "services/bridge/ads.h"
#include "services/house_link.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

/// The moment up to which the needs have been brought.
constexpr TimeStamp kNeedsStamp{"sysString"};
constexpr float kFirstWait = 0.5f;
constexpr float kTickPeriod = 30;
/// Longer than a tick or two, as while the game was closed or the house away.
constexpr double kTimeAway = 2 * kTickPeriod;

}  // namespace

void TimeManager::Check() {
    StopSequences();
    Start(WaitCheck(kFirstWait));
}

Sequence TimeManager::WaitCheck(float wait) {
    for (; Scenes::ActiveName() == scene::kMain; wait = kTickPeriod) {
        co_await Seconds(wait);
        const HouseLink& house = HouseLink::Get();
        if (!house.IsLoaded()) break;
        CatchUp();
        house.GreetAfterAbsence();
    }
}

void TimeManager::CatchUp() {
    // The stamp moves only with the needs. Where the house is not loaded (the loading screen, a mini-game, the
    // colouring book) it stays, and the next tick in the house brings all the time since to the needs.
    if (!HouseLink::Get().IsLoaded()) return;
    const double away = kNeedsStamp.Elapsed().value_or(0);
    HouseLink::Get().PassTime(static_cast<float>(away));
    SavePrefs();
    // The reminders that the house sent as it opened counted from needs that had not lost this time yet.
    if (away > kTimeAway && NotificationManager::instance) NotificationManager::instance->SetNotifs();
}

void TimeManager::SavePrefs() {
    kNeedsStamp.WriteNow();
    if (HouseLink::Get().IsLoaded()) HouseLink::Get().SaveNeeds();
}

void TimeManager::OnQuit() {
    Singleton::OnQuit();
    if (!TutorialIsDone()) return Prefs().Clear();
    CatchUp();
}

void NotificationManager::OnCreate() {
    if (!instance) instance = this;
}

void NotificationManager::SetNotifs() {
    if (Scenes::ActiveName() != scene::kMain) return;
    const HouseLink& house = HouseLink::Get();
    Ads::SendNotif(fmt::format("{}{:d}_{:d}", house.NeedsLeft(), house.IsSleeping(), house.IsNotif()));
}

}  // namespace nuvi
