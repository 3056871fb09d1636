/*
 * Moves the player between the house and its side scenes. Most scenes that need the house out of
 * sight go in through `TakeStage`, which leaves `LastRoom` alone, and several come back through
 * `GiveStageBack`, which reopens that room. The birthday and the intro return to the living room
 * by their own steps, while make-up and the sticker album open without hiding the rooms. Mini
 * games and other full loads cancel running tweens first.
 */
#include "house/bonus/collect_50k.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/pets/pet_platform.h"
#include "house/pets/pet_select_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

using What = EnumControl::What;

// Positions in the current room's hint list. They are also part of the saved key, so reordering a
// room's hints would attach old progress to the wrong ones.
constexpr int kMakeUpHint = 1;
constexpr int kPaintingHint = 2;

void OpenAndReport(const std::string& sideScene) {
    Scenes::Add(sideScene);
    Ads::Flurry2("RoomOpen", sideScene);
}

}  // namespace

void RoomManager::TakeStage(Pose heroine, Pose pet) {
    house::Ui().CreateFade();
    HUD->SetActive(false);
    DisableRooms();
    PlaceCharacters(heroine, pet);
}

void RoomManager::GiveStageBack(const std::string& sideScene) {
    // `GoToRoom` clears the state only when she is not in bed, so it is cleared here for both
    // cases.
    EnumControl::CurrectState = What::None;
    // Must come before `GoToRoom`, which hides the HUD again if the room is the stage.
    HUD->SetActive(true);
    GoToRoom(PrefsSave::LastRoom);
    Scenes::Unload(sideScene);
    house::Ui().CreateFade();
    PlaySound(Sound::Click);
}

void RoomManager::GoToPlayGround(bool enter) {
    if (!enter) return GiveStageBack(scene::kPlayGround);
    TakeStage(Pose::OffStage, Pose::OffStage);
    EnumControl::CurrectState = What::OtherRoom;
    OpenAndReport(scene::kPlayGround);
}

Sequence RoomManager::WaitGoToPetSelect(bool enter) {
    if (!enter) {
        GiveStageBack(scene::kPetSelect);
        if (PetSelectManager::CalledNewCharacter) Main->PlayAnim("PetBuyReaction");
        house::PetPlatform().CheckIsBuyedAnyCharacter();
        co_return;
    }
    co_await NextFrame();
    // The house may have been taken during the frame just waited, so this is asked before anything
    // changes.
    if (!house::IsFree()) co_return;
    EnumControl::CurrectState = What::OtherRoom;
    TakeStage(Pose::OffStage, Pose::Living);
    OpenAndReport(scene::kPetSelect);
}

void RoomManager::EnterBirthday() {
    PlaySound(Sound::Click);
    house::Level().EDLevel(true);
}

void RoomManager::GoToBirthday(bool enter) {
    CaseUp->SetActive(!enter);
    if (enter) {
        Main->SetAnimator(AnimSet::Birthday);
        TakeStage(Pose::Party, Pose::OffStage);
        EnumControl::CurrectState = What::OtherRoom;
        UIManager::SetModal(false, UIManager::Reach::FlagOnly);
        return Main->SetNoneText();
    }
    Scenes::Unload(scene::kBirthday);
    UIManager::SetModal(true);  // The level-up chest follows, and its close ends this.
    // `TakeStage` hid the HUD, and `GoToRoom` does not bring it back.
    HUD->SetActive(true);
    // `GoToRoom` picks an animator only for the stage and the wardrobe; in the living room she
    // would keep the party's.
    Main->SetAnimator(AnimSet::House);
    Main->BirthdayTex(Fade::Out);
    GoToRoom(RoomId::Living);
    LevelManager::AlreadyGoToBirthday = false;
    if (ValueManager::IsDirty) Main->DirtyTex(Fade::In);
    house::Ui().CreateFade();
}

void RoomManager::GoToPainting(bool enter) {
    if (!enter) {
        Scenes::Unload(scene::kMap);
        return GoToRoom(RoomId::Living);
    }
    SetTutorialFinish(kPaintingHint);
    DisableRooms();
    Main->GoToRoom(Pose::OffStage);
    Scenes::Load(scene::kMap);
}

void RoomManager::GoToIntro(bool enter) {
    // Leaving only fades here; `CloseIntro` restores the HUD, the animator, the top bar and
    // `EDColl`.
    if (!enter) return house::Ui().CreateFade();
    RefreshWard();
    TakeStage(Pose::Living, Pose::OffStage);
    Main->SetAnimator(AnimSet::Intro);
    EnumControl::CurrectState = What::UI;
    CaseUp->SetActive(false);
    Main->EDColl(false);
}

void RoomManager::CloseIntro() {
    HUD->SetActive(true);
    Main->SetAnimator(AnimSet::House);
    GoToRoom(RoomId::Living);
    Main->EDColl(true);
    CaseUp->SetActive(true);
}

void RoomManager::GoToMakeUp() {
    // A scene still loading counts too, or a second quick tap would add it twice.
    if (UIManager::InUI || Scenes::IsLoaded(scene::kMakeUp) || Scenes::IsLoading(scene::kMakeUp)) return;
    house::Ui().CreateFade();
    SetTutorialFinish(kMakeUpHint);
    DestroySomething(wardrobe::kCrown);
    OpenAndReport(scene::kMakeUp);
}

void RoomManager::GoToPromo(bool enter) {
    if (!enter) {
        // Lowers the flag raised on entering; each way in needs its way out.
        UIManager::SetModal(false, UIManager::Reach::FlagOnly);
        Main->ResetPromo();
        RefreshWard();
        ResetWardrobe();
        return GiveStageBack(scene::kPromo);
    }
    // The album leaves the place as it is, and two side scenes would each give the house back when they close.
    if (!house::IsFree() || Scenes::IsLoaded(scene::kPromo)) return;
    DestroySomething(wardrobe::kCrown);
    TakeStage(Pose::OffStage, Pose::OffStage);
    Scenes::Add(scene::kPromo);
    UIManager::SetModal(true, UIManager::Reach::FlagOnly);
}

void RoomManager::GoToStickers(bool enter) {
    // Guards entering only, so leaving is carried out whatever the loading state.
    if (enter && (Scenes::IsLoaded(scene::kStickers) || Scenes::IsLoading(scene::kStickers))) return;
    enter ? Scenes::Add(scene::kStickers) : Scenes::Unload(scene::kStickers);
    UIManager::SetModal(enter, UIManager::Reach::FlagOnly);
    house::Ui().LevelBtnED(!enter);
}

void RoomManager::GoToScene(const std::string& what) {
    tween::CancelAll();
    PlaySound(Sound::Click);
    Scenes::Load(what);
}

void RoomManager::GoToMiniGame(const std::string& what) {
    // Its place names the game whose hint and result are kept, also against a later tap on another game's button
    // in the moment before the first one opens, which would have them counted for a game that was not played.
    const bool launching = !launchingGame_.empty();
    // The first tap fills the name. If game A is tapped and then B within the 0.3 seconds, the
    // index is set to A's again and B goes no further. A name without an index leaves the stored
    // one unchanged.
    if (!launching) launchingGame_ = what;
    if (const int index = scene::MiniGameIndex(launchingGame_); index >= 0) Ads::CurrectMiniGame = index;
    if (launching) return;
    tween::CancelAll();
    PlaySound(Sound::Click);
    Start(WaitForMini(what));
}

// The name is taken by value, since the caller's string may be gone when the wait ends.
Sequence RoomManager::WaitForMini(std::string what) {
    co_await RealSeconds(0.3f);
    Scenes::Load(what);
    Ads::Flurry2("MiniGames", what);
}

void RoomManager::Collect50KPanelED(bool open) {
    if (!open) {
        // Closing takes time, so the modal state is lifted by the sequence, once the panel is
        // away.
        Start(WaitCollect50k());
    } else if (TutorialIsDone() && !IsFirstLaunch() && !UIManager::InUI && !StoredFlag(Prefs(), key::kGiftOffered)) {
        UIManager::SetModal(true);
        PlaySound(Sound::RewardPanel);
        // It is offered until it is collected.
        OpenPanel(Collect50kPanel->Owner());
    }
}

Sequence RoomManager::WaitCollect50k() {
    co_await ClosePanel(Collect50kPanel->Owner(), Seconds(0.5f));
    UIManager::SetModal(false);
}

void RoomManager::CollectVW50kPanel() { Collect50kPanel->CollectWVReward(); }

void RoomManager::TutorialGiftAds(bool shown) {
    After(Seconds(0.11f), [this, shown] { SetActive(GiftsAdsTut, shown); });
}

}  // namespace nuvi
