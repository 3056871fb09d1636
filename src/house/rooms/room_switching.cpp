#include "house/activity_link.h"
#include "house/bed/bedroom_control.h"
#include "house/bonus/collect_50k.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/pets/pet_character.h"
#include "house/rooms/go_to_collider.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/fly/fly_elements_control.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"
#include "services/time/time_manager.h"

namespace nuvi {
namespace {

constexpr auto kLastRoomKey = "LastRoom";
using Names = std::vector<std::string>;
/// The side scenes that a tap in each room opens, the likeliest first.
const std::map<RoomId, Names> kSideScenes{
    {RoomId::Living, {scene::kPlayGround, scene::kStickers, scene::kMapLevel, scene::kPetSelect, scene::kPromo}},
    {RoomId::Kitchen, {scene::kCooking}},
    {RoomId::Bathroom, {scene::kBathroom, scene::kTeeths}},
    {RoomId::Bedroom, {scene::kMakeUp, scene::kMakeUppp}}};
const std::map<RoomId, int> kStepOnEntering{
    {RoomId::Kitchen, step::kFeed}, {RoomId::Bathroom, step::kOpenBath}, {RoomId::Bedroom, step::kOpenBed}};

}  // namespace

void RoomManager::Describe(Schema<RoomManager>& schema) {
    NUVI_FIELDS(schema, HUD, CaseUp, Hud, Rooms, Main, MiniChar, SleepBtn, GiftsAdsTut, Collect50kPanel, CoinFly, Slid);
    NUVI_FIELDS(schema, ChairForPetInKitchen);
    NUVI_FIELDS(schema, ChangeItemUI, NameText, ButtonsState, ImgSetBuy, ImgBuy, PriceCount);
    NUVI_FIELDS(schema, MiniCharsGroup, ObjectsForEDMiniChars);
    NUVI_OPERATIONS(schema, ExitWard, MiniCharsGroupRandomED, CollectRoulleteReward, CollectChairOnRuoullete,
                    CollectOutfitDeeplink);
    NUVI_OPERATIONS(schema, GoToArrang, ArrSelection, LR, Buy, BuyVideo, Select);
    NUVI_OPERATIONS(schema, GoToRoom, DisableRooms, LoadLastRoom, EDLights);
    NUVI_OPERATIONS(schema, GoToPlayGround, GoToPetSelect, EnterBirthday, GoToBirthday, GoToPainting, GoToMakeUp,
                    GoToPromo, GoToStickers, GoToMiniGame, GoToScene, TutorialGiftAds);
    NUVI_OPERATIONS(schema, SetTutorialFinish, SetCompleteFingerTutorial, HUDED, CallHudInteractable, CallCoinFly);
    NUVI_OPERATIONS(schema, RefreshAll, RefreshWard, CreateAsset, CreateWardAsync, DestroySomething);
}

Room& RoomManager::Current() { return At(PrefsSave::LastRoom); }

void RoomManager::OnStart() {
    Time::SetScale(1);
    PrefsSave::LastRoom = static_cast<RoomId>(StoredIndex(Saves(), kLastRoomKey, kRoomCount));
    if (const int coins = Saves().GetInt(key::kLinkCoinsToCollect); !Ads::Deeplink && coins > 0) {
        Ads::Deeplink = true;
        Ads::WhatDeeplink = "COINS";
        Ads::HowmuchDeeplink = coins;
    }
    if (IsFirstLaunch()) {
        Main->GoToRoom(Pose::OffStage);
        DisableRooms();
    } else if (Ads::Deeplink) {
        GoToRoom(RoomId::Living);
    } else {
        GoToRoom(PrefsSave::LastRoom == RoomId::Wardrobe ? RoomId::Bedroom : PrefsSave::LastRoom);
    }
    Start(OnlyForNuvi2());
    Collect50KPanelED(true);
}

void RoomManager::OnFrame() {
    GoToCollider::FreeAfterVideo();
    ShowLinkWhenFree();
    // A hidden slider, as while she looks at an eye colour that she has not got, tints without keeping.
    if (Slid) Main->SetHue(Slid->Value(), Slid->Owner().IsActive());
}

void RoomManager::GoToRoom(RoomId room) {
    if (BedroomControl::instance) BedroomControl::instance->Leave();
    // Its controls belong to this room, and would go on acting on the next one.
    if (!Current().ArrangCanvas.empty() && Current().ArrangCanvas[0]->ActiveSelf()) {
        LeaveArrang();
    }
    PrefsSave::LastRoom = room;
    Saves().SetInt(kLastRoomKey, IndexOf(room));
    linksSeen_ = Ads::DeeplinksCome;
    if (room <= RoomId::Bedroom) SavedLastRoom = room;

    ShowRoom(room);
    ReadNeighboursSoon(room);
    // The bedroom of a sleeping Nuvi opens with its bed view, which has placed her.
    const bool inBed = CharacterControll::IsInsideBedroom;
    if (!inBed) PlaceInRoom(room);
    house::Needs().EDLight(room);
    if (const auto time = TimeManager::GetInstance()) time->Check();
    RefreshAll();
    RefreshWard();
    ShowExtras(room);
    house::Ui().CheckPotionButton();
    if (!inBed) EnumControl::CurrectState = EnumControl::What::None;
    PlaySound(Sound::Click);
    if (At(room).GiftObj && TutorialIsDone()) At(room).GiftObj->SetActive(Ads::IHaveWW);
    EDLights(true);
    if (TutorialIsDone()) {
        Ads::HaveWW();
        CheckTutorial();
    } else if (kStepOnEntering.contains(room)) {
        TutorialManager::GoTo(kStepOnEntering.at(room));
    }
    NotificationManager::instance->SetNotifs();
}

void RoomManager::ShowRoom(RoomId room) {
    const Room& shown = At(room);
    DisableRooms();
    for (const Room& other : Rooms) {
        if (other.RoomButton) other.RoomButton->interactable = &other != &shown;
    }
    shown.Show(true);
    if (shown.CanvasRoom.empty()) return;
    shown.CanvasRoom[0]->SetActive(TutorialIsDone() && !CharacterControll::IsInsideBedroom);
    if (room == RoomId::Kitchen && shown.CanvasRoom.size() > 1) shown.CanvasRoom[1]->SetActive(true);
    if (!shown.ArrangCanvas.empty()) shown.ArrangCanvas[0]->SetActive(false);
}

void RoomManager::ReadNeighboursSoon(RoomId room) {
    // The room buttons lead to each everyday room; the wardrobe opens from the bedroom, the stage from the wardrobe.
    std::vector<RoomId> next{RoomId::Living, RoomId::Kitchen, RoomId::Bathroom, RoomId::Bedroom};
    if (room == RoomId::Bedroom) next.insert(next.begin(), RoomId::Wardrobe);
    if (room == RoomId::Wardrobe) next.insert(next.begin(), RoomId::Stage);
    std::vector<Ref<Object>> rooms;
    for (const RoomId other : next) {
        if (other != room) rooms.push_back(At(other).Roomm);
    }
    // Each make-up table, one tap from the bedroom, lays a picture of its own on her face.
    if (room == RoomId::Bedroom) ActivityLink::Get().WarmFaceLayers();
    Stop(readingAhead_);
    readingAhead_ = Start(ReadSideScenesSoon(rooms, kSideScenes.contains(room) ? kSideScenes.at(room) : Names{}));
}

Sequence RoomManager::ReadSideScenesSoon(std::vector<Ref<Object>> rooms, std::vector<std::string> sideScenes) {
    Graphics::ReadSoon(rooms, {});
    // A scene's files are read one a frame, which keeps each of those frames short.
    for (size_t count = 1; count <= sideScenes.size(); ++count) {
        co_await NextFrame();
        Graphics::ReadSoon(rooms, {sideScenes.begin(), sideScenes.begin() + count});
    }
}

void RoomManager::OnDestroy() { Graphics::ReadSoon({}, {}); }

void RoomManager::PlaceInRoom(RoomId room) {
    if (room == RoomId::Stage) {
        Main->SetAnimator(AnimSet::House);
        PlaceCharacters(Pose::Stage, Pose::Living);
        HUD->SetActive(false);
    } else if (room == RoomId::Wardrobe) {
        Main->SetAnimator(AnimSet::Wardrobe);
        PlaceCharacters(Pose::Wardrobe);
    } else {
        PlaceCharacters(ValueManager::IsSleeping ? Pose::Asleep : static_cast<Pose>(room));
    }
    if (room == RoomId::Living) {
        const Ref<Object> canvas = At(room).RoomCaseCanvas;
        canvas->GetOrAdd<CanvasGroup>()->interactable = true;
        tween::Alpha(canvas, 1, 0.2f);
    }
}

void RoomManager::PlaceCharacters(Pose heroine, Pose pet) {
    // Nuvi last: the touch rules, the cloud's place and the way back from the level map follow her slot.
    if (MiniChar) MiniChar->GoToRoom(pet);
    Main->GoToRoom(heroine);
}

void RoomManager::ShowExtras(RoomId room) {
    if (room == RoomId::Kitchen) {
        ActivityLink::Get().CheckFood();
        ChairForPetInKitchen->SetActive(PetCharacter::WalksInHouse());
    }
    if (room == RoomId::Living && !Ads::Deeplink) house::Ui().CheckPromo();
    if (room == RoomId::Living && Ads::Deeplink) ShowLink();
    if (room == RoomId::Living) HideSoldOutPromo();
}

void RoomManager::ShowLink() {
    *Ads::WhatDeeplink == "COINS" ? house::Ui().SetDeepLink(Ads::HowmuchDeeplink) : CollectOutfitDeeplink();
}

void RoomManager::ShowLinkWhenFree() {
    // The way into the living room shows a link that waits; one that comes while she is there would otherwise wait
    // for her to leave and come back, and be lost with a quit before that.
    if (!Ads::Deeplink || *Ads::DeeplinksCome == linksSeen_ || PrefsSave::LastRoom != RoomId::Living) return;
    if (!TutorialIsDone() || !house::IsFree() || Scenes::Count() != 1 || !At(RoomId::Living).Roomm->IsActive()) return;
    linksSeen_ = Ads::DeeplinksCome;
    ShowLink();
}

void RoomManager::DisableRooms() {
    for (const Room& room : Rooms) room.Show(false);
}

void RoomManager::LoadLastRoom() {
    GoToRoom(SavedLastRoom);
    HUD->SetActive(true);
}

void RoomManager::EDLights(bool on) {
    const std::vector<Ref<Object>>& lights = Current().Lights;
    if (lights.empty()) return;
    if (on && PrefsSave::LastRoom == RoomId::Kitchen) {
        lights[0]->SetActive(house::Needs().IsLow(Need::Food));
    } else if (on && PrefsSave::LastRoom == RoomId::Bathroom) {
        // The sink calls while her teeth want brushing, as the bath does while she is dirty.
        lights[0]->SetActive(CharacterControll::IsDirtyTeeths || CharacterControll::IsDirtyTeeth2);
        lights.at(1)->SetActive(ValueManager::IsDirty);
    } else {
        SetActive(lights, on);
    }
}

void RoomManager::SleepAdWhenSleep(bool shown) {
    if (SleepBtn.empty()) return;
    const bool offered = shown && TutorialIsDone();
    SleepBtn[0]->Parent()->SetActive(shown);
    SleepBtn[0]->SetActive(offered && !Ads::IHaveWW);
    SleepBtn.at(1)->SetActive(offered && Ads::IHaveWW);
}

}  // namespace nuvi
