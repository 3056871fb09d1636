/*
 * Ties the house to the rest of the game. A house registers itself and its video rewards on
 * creation and withdraws the rewards on destruction; the functions in `house` reach its managers
 * through the one `instance`. LinkServices fills a table of callbacks by which the services
 * question or steer the house. They look the instance up at each call and keep no house of their
 * own, so they reach whichever house is registered at that moment.
 */
#include "house/control_scripts.h"

#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/offer/special_outfit_video_manager.h"
#include "house/pets/pet_platform.h"
#include "house/rooms/camera_control.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "services/bridge/rewards.h"
#include "services/enum_control.h"
#include "services/house_link.h"
#include "services/saved.h"

namespace nuvi {
namespace {

/// The house whose first tick has shown her the time away.
PerRun<Ref<ControlScripts>> greetedHouse;

/// One of the house's managers, while the house is there.
template <class Manager>
Ref<Manager> InHouse(Ref<Manager> ControlScripts::*manager) {
    // Empty when no house is registered, so a reward that arrives then meets an empty reference
    // and not a dereference of nothing.
    return ControlScripts::instance ? (*ControlScripts::instance).*manager : nullptr;
}

// The address of the house is the tag under which OnDestroy withdraws these. The callbacks capture
// nothing and look their manager up only when the video pays. The names must match those given to
// ShowVideo, as "DailyDouble" does in the daily panel.
void RegisterVideoRewards(const ControlScripts& house) {
    using video_rewards::Grant;
    using video_rewards::Register;
    Register("AssetBuyOnVideo", &house,
             [] { return Grant(InHouse(&ControlScripts::RoomManager), &RoomManager::CollectWatchVideoAsset); });
    Register("WVMultiplyCoins", &house,
             [] { return Grant(InHouse(&ControlScripts::RoomManager), &RoomManager::CollectVW50kPanel); });
    Register("SleepPotionAd", &house,
             [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectPotion); });
    Register("DailyDouble", &house,
             [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectDoubleWVDaily); });
    Register("WVMultiplyCoinsDeepLink", &house,
             [] { return Grant(InHouse(&ControlScripts::UIManager), &UIManager::CollectWVDeepLink); });
    Register(
        "SpecialOutfitBuy", &house,
        [] {
            // The outfit manager hangs from the UI manager and not from the registry, so InHouse
            // cannot fetch it. The instance is tested first because Ui() dereferences it.
            return ControlScripts::instance &&
                   Grant(house::Ui().SpecialOutfitVideoMng, &SpecialOutfitVideoManager::Collect);
        },
        VideoKind::High);
}

}  // namespace

void ControlScripts::Describe(Schema<ControlScripts>& schema) {
    NUVI_FIELDS(schema, ValueManager, UIManager, LevelManager, RoomManager, CameraControl, CloudsMng,
                PlatformCharacterControl);
}

void ControlScripts::OnCreate() {
    // A second house object leaves the registered one in place and registers no rewards.
    if (instance) return;
    instance = this;
    // The panels of the house before this one went with it.
    UIManager::SetModal(false);
    RegisterVideoRewards(*this);
}

// Names the same address that OnCreate registered under; a house that returned early there has
// registered nothing under its own.
void ControlScripts::OnDestroy() { video_rewards::Withdraw(this); }

namespace house {

// These dereference the instance without a test, so code that may run outside the house tests it
// first, as OpenCrossPromo does below.
ValueManager& Needs() { return *ControlScripts::instance->ValueManager; }
UIManager& Ui() { return *ControlScripts::instance->UIManager; }
LevelManager& Level() { return *ControlScripts::instance->LevelManager; }
RoomManager& Rooms() { return *ControlScripts::instance->RoomManager; }
CloudsManager& Clouds() { return *ControlScripts::instance->CloudsMng; }
PlatformCharacterControl& PetPlatform() { return *ControlScripts::instance->PlatformCharacterControl; }
CharacterControll& Heroine() { return *Rooms().Main; }
Ref<CharacterControll> Pet() { return Rooms().MiniChar; }

bool IsFree() { return !UIManager::InUI && EnumControl::CurrectState == EnumControl::What::None; }

void LinkServices() {
    HouseLink& link = HouseLink::Get();
    link.InUI = [] { return *UIManager::InUI; };
    link.SetModal = [](bool modal, bool flagOnly) {
        UIManager::SetModal(modal, flagOnly ? UIManager::Reach::FlagOnly : UIManager::Reach::State);
    };
    link.IsSound = &UIManager::IsSound;
    link.IsFx = &UIManager::IsFx;
    link.IsNotif = &UIManager::IsNotif;

    link.IsLoaded = [] { return static_cast<bool>(ControlScripts::instance); };
    link.OpenCrossPromo = [](int promo) {
        // Stored before the test, so the choice of promo stays set even when there is no house to
        // open its panel.
        UIManager::CurrentPromo = promo;
        if (ControlScripts::instance) Ui().EDCrossPromo(true);
    };
    link.CollectCrossPromo = [] {
        if (ControlScripts::instance) Ui().CollectCurrentPromo();
    };
    link.MicrophoneGranted = [] {
        if (ControlScripts::instance) Ui().SetMic(true);
    };
    link.OpenExitPanel = [] {
        if (ControlScripts::instance) Ui().Exit(true);
    };
    link.IsFree = &IsFree;
    link.GoToPainting = [] { Rooms().GoToPainting(true); };
    link.EnterBirthday = [] { Rooms().EnterBirthday(); };

    link.IsSleeping = [] { return *ValueManager::IsSleeping; };
    link.PassTime = [](float seconds) { Needs().RemovePerSecAll(seconds); };
    link.SaveNeeds = [] { Needs().SavePrefs(); };
    // She has chosen her idle by the needs that she had when the child left, the house or the game.
    link.GreetAfterAbsence = [] {
        // Records the present house and returns if it was already recorded, so only the first call
        // for a house goes on. The record is made before the tests below: a first call during the
        // tutorial, under an open panel or while she sleeps uses up that house's greeting.
        if (std::exchange(*greetedHouse, ControlScripts::instance) == ControlScripts::instance) return;
        if (!TutorialIsDone() || !IsFree() || ValueManager::IsSleeping) return;
        // Her state already fits her needs, so her idle stays as it is.
        if (Heroine().CurrectEnum == CharacterControll::MoodOfNeeds()) return;
        Clouds().RemoveClouds();
        Heroine().CheckIddleState(0);
    };
    link.NeedsLeft = [] {
        std::string text;
        // One number for each need, in the order of RoomValues: the value left divided by its
        // RemovePer, to seven significant digits. A value of 50 with a RemovePer of 0.5 gives
        // "100_"; the last number has its underscore too.
        for (const RoomValue& need : Needs().RoomValues) text += fmt::format("{:.7G}_", need.Valuee / need.RemovePer);
        return text;
    };
}

}  // namespace house
}  // namespace nuvi
