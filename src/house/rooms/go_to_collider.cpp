/*
 * Turns a tap on a door of the house into what lies behind it. A release that passes the checks
 * bounces the door, marks it in `clicked` and starts a short wait. The house is then checked
 * again, and `Open` looks up `Scene` in `kDoors`; a name that is not there is loaded as a scene.
 * Doors that lead to a video also follow the press through `tap_`, and the gift holds the house
 * until `FreeAfterVideo` releases it.
 */
#include "house/rooms/go_to_collider.h"

#include "house/activity_link.h"
#include "house/bed/bedroom_control.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kSpinAgain = "WatchVideoToPlayAgainRoullete";
constexpr auto kWardrobeOpened = "CPA_Wardrobe_Opened";
constexpr float kDoorVolume = 0.6f;

void OpenBed() {
    if (TutorialManager::Allows(step::kOpenBed)) {
        BedroomControl::instance->GoToRoom(BedroomControl::View::Bed);
        EnumControl::CurrectState = EnumControl::What::OtherRoom;
        PlaySound(Sound::GoToBed, 0, kDoorVolume);
    }
    // Runs also when the tutorial refuses the bed.
    house::Heroine().DirtyTex(Fade::Out);
}

void OpenGift() {
    Ads::ShowVideo("Gift");
    PlaySound(Sound::Click);
    house::Rooms().Current().GiftObj->SetActive(false);
    // Holds the house while the video is up.
    EnumControl::CurrectState = EnumControl::What::OtherRoom;
    GoToCollider::AwaitVideo();
}

void OpenWardrobe() {
    if (TutorialIsDone()) {
        house::Rooms().SetTutorialFinish(0);
        house::Rooms().EnterWard();
        PlaySound(Sound::Wardrobe, 0, kDoorVolume);
        Ads::Flurry2("RoomOpen", "Wardrobe");
        // Read before it is set below, so a later opening sends no message.
        if (!StoredFlag(Prefs(), kWardrobeOpened)) Ads::FirebaseMessage(kWardrobeOpened);
        Prefs().SetInt(kWardrobeOpened, 1);
    }
    house::Heroine().DirtyTex(Fade::Out);
}

void OpenMiniGames() {
    house::Needs().ValueForSleepMinigame() ? house::Ui().SleepPanelED(true) : house::Ui().MiniGameED(true);
}

void OpenSupermarket() { ActivityLink::Get().OpenSupermarket(); }

struct Door {
    void (*open)();
    // `false` where the door opens regardless or asks the tutorial itself, as the bed and the
    // wardrobe do.
    bool needsTutorialDone;
};

// clang-format off
const std::map<std::string_view, Door> kDoors{
    {"Bedroom2", {OpenBed, false}},
    {"Gift", {OpenGift, true}},
    {"Wardrobe", {OpenWardrobe, false}},
    {"Supermarket", {OpenSupermarket, true}},
    {"Supermarket2", {OpenSupermarket, true}},
    {"MiniGames", {OpenMiniGames, true}},
    {"MakeUp", {[] { house::Rooms().GoToMakeUp(); }, true}},
    {"Stickers", {[] { house::Rooms().GoToStickers(true); }, true}},
    {kSpinAgain, {[] { Ads::ShowVideo(kSpinAgain); }, false}},
};
// clang-format on

}  // namespace

void GoToCollider::Describe(Schema<GoToCollider>& schema) { NUVI_FIELDS(schema, Scene); }

bool GoToCollider::Pays() const { return Scene == "Gift" || Scene == kSpinAgain; }

void GoToCollider::OnPointerDown() {
    if (Pays()) tap_.Press();
}

void GoToCollider::OnPointerDrag() {
    if (Pays()) tap_.Drag();
}

void GoToCollider::OnLateFrame() {
    if (Pays()) tap_.Watch(Owner(), true);
}

void GoToCollider::OnPointerUp() {
    // A video door ignores a release that `tap_` does not count as deliberate.
    if (UIManager::InUI || (Pays() && !tap_.Deliberate())) return;
    if (clicked || !house::IsFree() || !Rules()) {
        clicked = {};
        return;
    }
    Bounce();
    Start(WaitSec());
    clicked = this;
    // A copy, since a new press during the wait would change `tap_`.
    heard_ = tap_;
    PlaySound(Sound::Select);
}

void GoToCollider::OnDisable() {
    // Clears only its own mark; another door's tap may be waiting.
    if (clicked.Pointer() == this) clicked = {};
}

// If a panel or another state has taken over, only the waiting ends and that state stays.
// Otherwise the first press or back key frees the house, and until then a call changes nothing.
void GoToCollider::FreeAfterVideo() {
    if (!videoAwaited) return;
    // The prize wheel that the video opens, or another room, has taken the house from it.
    if (UIManager::InUI || EnumControl::CurrectState != EnumControl::What::OtherRoom) {
        videoAwaited = false;
    } else if (Pointer::Down() || Keys::Back()) {
        videoAwaited = false;
        EnumControl::CurrectState = EnumControl::What::None;
    }
}

bool GoToCollider::Rules() const {
    // The bath needs both wakefulness and the tutorial's leave; for the teeth, either sleep or
    // that leave is enough.
    if (Scene == scene::kBathroom) return !ValueManager::IsSleeping && TutorialManager::Allows(step::kOpenBath);
    if (Scene == scene::kTeeths) return ValueManager::IsSleeping || TutorialManager::Allows(step::kOpenTeeth);
    return true;
}

void GoToCollider::Bounce() {
    // A bounce still running is not started over.
    if (tween::IsTweening(Owner())) return;
    if (Scene == "Gift") {
        tween::Punch(Owner(), 1.2f, 1);
    } else if (Scene == "Supermarket") {
        tween::Punch(Owner(), 1.2f, 0.6f);
    } else if (Scene == "MiniGames") {
        tween::Punch(Owner(), 1.1f, 0.6f);
    } else if (!Scenes::IsLoaded(Scene)) {
        tween::Punch(Owner(), 1.02f, 1);
    }
}

Sequence GoToCollider::WaitSec() {
    co_await Seconds(0.4f);
    clicked = {};
    // A quick hand may have opened something else meanwhile, and two things must not open on top of each other.
    if (!house::IsFree() || Scenes::Count() != 1) co_return;
    heard_.Take(Owner(), Pays());
    Open();
}

void GoToCollider::Open() {
    // Handled outside the table, because it needs this object's parent, and the table's functions
    // are given no object.
    if (Scene == "CloseWatchVideoRoullete") return Owner().Parent()->SetActive(false);
    const auto door = kDoors.find(Scene);
    if (door == kDoors.end()) return OpenScene();
    if (!door->second.needsTutorialDone || TutorialIsDone()) door->second.open();
}

void GoToCollider::OpenScene() const {
    // A scene still loading is not added a second time.
    if (Scenes::IsLoading(Scene)) return;
    if (Scene == scene::kBathroom) house::Rooms().RemoveCrownInBathroom();
    Scenes::Add(Scene);
}

}  // namespace nuvi
