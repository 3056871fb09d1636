#include "house/ui/ui_manager.h"

#include "house/bonus/collect_50k.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/offer/special_outfit_video_manager.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/fly/fly_elements_control.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kRateCountKey = "ratecount";
constexpr auto kRatedKey = "rate";
constexpr int kStartsBetweenRatings = 3;
constexpr float kHappinessFromMiniGame = 30;

/// Nothing of the house lies behind the bed view in the dark: she cannot leave it without waking.
bool InTheDark() {
    return !UIManager::InUI && ValueManager::IsSleeping && CharacterControll::IsInsideBedroom &&
           EnumControl::CurrectState == EnumControl::What::OtherRoom;
}

/// Where a closed panel gives the child back to: the bed view, or the free house.
EnumControl::What StateUnderPanels() {
    return CharacterControll::IsInsideBedroom ? EnumControl::What::OtherRoom : EnumControl::What::None;
}

}  // namespace

void CurrentPromo::Describe(Schema<CurrentPromo>& schema) {
    NUVI_FIELDS(schema, NameOfPromo, IsDiamond, HowMuchCollect);
}

void CurrentPromo::CollectReward() const {
    IsDiamond ? PrefsSave::AdDiamonds(HowMuchCollect) : PrefsSave::AdCoins(HowMuchCollect);
}

void UIManager::Describe(Schema<UIManager>& schema) {
    NUVI_FIELDS(schema, SettingsPanel, Cases, InputName, Sound, Fxs, Notif, Mic, LanguagesBttns, CommunityBttns,
                ListOfFlyCoins);
    NUVI_FIELDS(schema, CaseForTask, CountTasksText, DailyPanel, DailyList);
    NUVI_OPERATIONS(schema, DailyReward, EDDaily, Claim);
    NUVI_OPERATIONS(schema, SettingsED, GoToCase, InfoED, SoundBool, FxBool, NotifBool, MicBool, SetMicc, ClickLanguage,
                    SetLanguageCurrect, ClickCommunity, GoToSite, Privacy, MoreGames);

    NUVI_FIELDS(schema, Fade, CaseForFade, ExitPanel, RatePanel, TaskToDo, ContestNotAllowPanel, LevelBtn,
                SettingsButton, ListOfPromos);
    NUVI_OPERATIONS(schema, CreateFade, Exit, AppQuitAppQuit, EDToDoList, CallContentNotAllowED, EDRate, RateIt);

    NUVI_FIELDS(schema, SpecialOutfitVideoMng);
    NUVI_FIELDS(schema, SleepPanel, MiniGamePanel, CaseWhatPotion, PrefabPotionEff, ButtonPromo, DeeplinkPanel);
    NUVI_OPERATIONS(schema, MiniGameED, SleepPanelED, SleepPanelMiniGameBuyPotion, AdSleepPotion);
}

void UIManager::SetModal(bool modal, Reach reach) {
    InUI = modal;
    if (reach == Reach::State) EnumControl::CurrectState = modal ? EnumControl::What::UI : StateUnderPanels();
}

void UIManager::OnCreate() {
    // The name is hers as she types it, so that a kill with the settings open keeps it.
    InputName->changed.Add(this, [](const std::string& name) {
        if (!name.empty()) Prefs().SetString(key::kName, name);
    });
}

void UIManager::OnEnable() {
    CheckSettings(false);
    ForgetCommunityCoinsOfAWipedTutorial();
    if (IsFirstLaunch() || Ads::Deeplink) return;
    if (StoredFlag(Saves(), key::kMiniGame)) {
        MiniGameED(true);
        house::Needs().AddToRoomx(kHappinessFromMiniGame, Need::Happiness);
    } else {
        After(Seconds(0.2f), [this] { CallRate(); });
    }
}

void UIManager::OnFrame() {
    // So the back key asks to leave the game there too, as in a room, and never wakes her.
    if (!Keys::Back() || !(house::IsFree() || InTheDark()) || !Keys::TakeBack()) return;
    log::Info("EXIT");
    Ads::ShowExitPanel();
}

void UIManager::OnLateFrame() {
    // The potion is offered while she is tired, as a room showed her, or as the bed did when the light went out, where
    // she falls asleep only so; once she is not, the offer is gone.
    const auto offerWhileTired = [](const Ref<Object>& offer, float tired) {
        if (offer && offer->ActiveSelf() && house::Needs().Of(Need::Energy) > tired) offer->SetActive(false);
    };
    offerWhileTired(CaseWhatPotion[0] ? CaseWhatPotion[0]->Parent() : nullptr, ValueManager::kLow);
    const std::vector<Ref<Object>>& bedOffers = house::Rooms().SleepBtn;
    offerWhileTired(bedOffers.empty() ? nullptr : bedOffers[0]->Parent(), ValueManager::kTired);
    if (SettingsButton) SettingsButton->interactable = house::IsFree();
    if (const Ref<Button> level = LevelBtn ? LevelBtn->Get<Button>() : nullptr)
        level->interactable = PrefsSave::CanGoToMapLevel();
}

void UIManager::OpenModal(Ref<Object> panel) {
    OpenPanel(panel);
    SetModal(true);
    PlaySound(Sound::Click);
}

Sequence UIManager::CloseModal(Ref<Object> panel, float linger) {
    if (!IsOpen(panel)) co_return;
    PlaySound(Sound::Click);
    co_await ClosePanel(panel, Seconds(0.7f));
    if (linger > 0) co_await Seconds(linger);
    // A task's row may have taken the child elsewhere meanwhile, and the list may have lain over the mini-games.
    if (IsOpen(panel) || IsOpen(MiniGamePanel)) co_return;
    SetModal(false, Reach::FlagOnly);
    if (EnumControl::CurrectState == EnumControl::What::UI) EnumControl::CurrectState = StateUnderPanels();
}

void UIManager::Exit(bool open) {
    if (open) return OpenModal(ExitPanel);
    Start(CloseModal(ExitPanel, 0));
}

void UIManager::AppQuitAppQuit() { Run::Current().RequestQuit(); }

void UIManager::EDToDoList(bool open) {
    if (!open) {
        Start(CloseModal(TaskToDo, 0.1f));
        return;
    }
    // Taken at once, as the level map does, so that nothing else asked for in the meantime opens under the list.
    SetModal(true, Reach::FlagOnly);
    ProgressLink::Get().ShowTaskRewards();
    After(Seconds(0.1f), [this] { OpenModal(TaskToDo); });
}

void UIManager::CallContentNotAllowED(bool shown) {
    SetModal(shown, Reach::FlagOnly);
    ContestNotAllowPanel->SetActive(shown);
}

void UIManager::CallRate() {
    if (Ads::Deeplink || !house::IsFree()) return;
    const int starts = StoredIndex(Saves(), kRateCountKey, kStartsBetweenRatings + 1);
    if (starts < kStartsBetweenRatings) {
        Saves().SetInt(kRateCountKey, starts + 1);
    } else if (!IsFirstLaunch() && Saves().GetInt(kRatedKey) == 0) {
        Ads::RateOnBack();
        Saves().SetInt(kRateCountKey, 0);
    }
}

void UIManager::EDRate(bool open) {
    if (!open) {
        Start(CloseModal(RatePanel, 0.1f));
    } else if (!ValueManager::IsSleeping) {
        OpenModal(RatePanel);
    }
}

void UIManager::RateIt(Rating choice) {
    if (choice == Rating::Now) Ads::Rate();
    Saves().SetInt(kRatedKey, choice != Rating::Later);
    EDRate(false);
    PlaySound(Sound::Select);
}

void UIManager::CollectCurrentPromo() {
    if (CurrentPromo >= 0 && CurrentPromo < std::ssize(ListOfPromos)) ListOfPromos[CurrentPromo].CollectReward();
}

}  // namespace nuvi
