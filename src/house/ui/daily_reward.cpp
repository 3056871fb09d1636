#include "house/control_scripts.h"
#include "house/daily/daily_bonus_control.h"
#include "house/needs/value_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

constexpr TimeStamp kDayReached{"sysStringDaily"};
constexpr auto kStarted = "IsDaily";
constexpr auto kDay = "CountDayCollection";
constexpr float kDayWaitsFor = 0.5f;

}  // namespace

void DailyCollection::Describe(Schema<DailyCollection>& schema) { NUVI_FIELDS(schema, Coins, Diamonds); }

Sequence UIManager::DailyReward() {
    if (Ads::Deeplink) co_return;
    co_await Seconds(0.3f);
    if (IsFirstLaunch() || !TutorialIsDone()) co_return;
    // A house that starts busy, as with the games' panel after a quit from a game, or with her asleep, lets the day
    // wait until it is free: given up on, the day came at the next start only, and a day later broke the streak.
    while (!house::IsFree() || Scenes::Count() > 1 || ValueManager::IsSleeping) {
        co_await Seconds(kDayWaitsFor);
        if (Ads::Deeplink) co_return;
    }

    // A day that was shown and not collected, as when the game stopped with its panel open, is offered again.
    if (StoredFlag(Saves(), key::kDailyToCollect)) {
        CountDayCollection = std::clamp(Saves().GetInt(kDay), 1, static_cast<int>(std::ssize(DailyList)));
        co_return EDDaily(true);
    }
    const bool first = Saves().GetInt(kStarted) == 0;
    if (!kDayReached.Read()) kDayReached.WriteNow();
    const int daysAway = kDayReached.WholeDays();
    CountDayCollection = Saves().GetInt(kDay);
    if (!first && daysAway < 1) co_return;

    const bool streakGoesOn =
        !first && daysAway == 1 && CountDayCollection >= 0 && CountDayCollection < std::ssize(DailyList);
    CountDayCollection = streakGoesOn ? CountDayCollection + 1 : 1;
    kDayReached.WriteNow();
    Saves().SetInt(kStarted, 1);
    Saves().SetInt(kDay, CountDayCollection);
    Saves().SetInt(key::kDailyToCollect, 1);
    EDDaily(true);
}

void UIManager::EDDaily(bool open) {
    if (!open) {
        Start(CloseModal(DailyPanel, 0));
    } else if (!ValueManager::IsSleeping) {
        DailyBonusControl& panel = *DailyPanel->Get<DailyBonusControl>();
        panel.Day = CountDayCollection - 1;
        panel.HowMuchCollect = DailyList.at(panel.Day).Coins;
        panel.diamonds = DailyList[panel.Day].Diamonds;
        OpenModal(DailyPanel);
    }
}

void UIManager::CollectDoubleWVDaily() {
    DailyBonusControl& panel = *DailyPanel->Get<DailyBonusControl>();
    panel.Start(panel.CollectIt(true));
}

void UIManager::Claim() {
    DailyBonusControl& panel = *DailyPanel->Get<DailyBonusControl>();
    if (!panel.TakeReward()) return;
    PrefsSave::AdCoins(panel.HowMuchCollect);
    EDDaily(false);
    PlaySound(Sound::Coins);
}

}  // namespace nuvi
