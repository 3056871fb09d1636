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
        CatchUp();
        if (!std::exchange(caughtUp_, true) && wasFed && house::Needs().IsLow(Need::Food)) GreetHungry();
    }
}

void TimeManager::CatchUp() {
    // The stamp moves only with the needs. Where the house is not loaded (the loading screen, a mini-game, the
    // colouring book) it stays, and the next tick in the house brings all the time since to the needs.
    if (!ControlScripts::instance) return;
    house::Needs().RemovePerSecAll(static_cast<float>(kNeedsStamp.Elapsed().value_or(0)));
    SavePrefs();
}

void TimeManager::SavePrefs() {
    kNeedsStamp.WriteNow();
    if (ControlScripts::instance) house::Needs().SavePrefs();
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
    std::string text;
    for (const RoomValue& need : house::Needs().RoomValues)
        text += fmt::format("{:.7G}_", need.Valuee / need.RemovePer);
    Ads::SendNotif(fmt::format("{}{:d}_{:d}", text, *ValueManager::IsSleeping, UIManager::IsNotif()));
}

}  // namespace nuvi
