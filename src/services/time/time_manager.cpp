#include "services/time/time_manager.h"

#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/ui/ui_manager.h"
#include "services/bridge/ads.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

/// The moment up to which the needs have been brought.
constexpr TimeStamp kNeedsStamp{"sysString"};
constexpr float kFirstWait = 0.5f;
constexpr float kTickPeriod = 30;

/// She has chosen her idle by the needs that she had when the child left.
void GreetHungry() {
    if (!TutorialIsDone() || !house::IsFree() || ValueManager::IsSleeping) return;
    house::Clouds().RemoveClouds();
    house::Heroine().CheckIddleState(0);
}

}  // namespace

void TimeManager::Check() {
    StopSequences();
    Start(WaitCheck(kFirstWait));
}

Sequence TimeManager::WaitCheck(float wait) {
    for (; Scenes::ActiveName() == scene::kMain; wait = kTickPeriod) {
        co_await Seconds(wait);
        if (!ControlScripts::instance) break;
        const bool wasFed = !house::Needs().IsLow(Need::Food);
        house::Needs().RemovePerSecAll(static_cast<float>(kNeedsStamp.Elapsed().value_or(0)));
        if (!std::exchange(caughtUp_, true) && wasFed && house::Needs().IsLow(Need::Food)) GreetHungry();
        SavePrefs();
    }
}

void TimeManager::SavePrefs() {
    kNeedsStamp.WriteNow();
    if (ControlScripts::instance) house::Needs().SavePrefs();
}

void TimeManager::OnQuit() {
    Singleton::OnQuit();
    if (!TutorialIsDone()) return Prefs().Clear();
    // A quit on the loading screen must not swallow the time away, such as a whole night's sleep.
    if (caughtUp_) SavePrefs();
}

void NotificationManager::OnCreate() {
    if (!instance) instance = this;
}

void NotificationManager::SetNotifs() {
    if (Scenes::ActiveName() != scene::kMain) return;
    std::string text;
    for (const RoomValue& need : house::Needs().RoomValues)
        text += fmt::format("{:.7G}_", need.Valuee / need.RemovePer);
    Ads::SendNotif(fmt::format("{}{:d}_{:d}", text, *ValueManager::IsSleeping, UIManager::IsNotif()));
}

}  // namespace nuvi
