/*
 * Shows clouds that suggest something to do, and takes the player there on a click. CloudsManager
 * replaces the old cloud with the new one and notes the time in StartTime. CloudPanel picks a
 * picture when it is enabled, and on a click it navigates, reports and has the manager remove the
 * cloud. Showing a cloud starts the waiting time, and removing one ends it.
 */
#include "house/clouds/clouds_manager.h"

#include "house/activity_link.h"
#include "house/bed/bedroom_control.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr double kGapSeconds = 16;
const Vec3 kCloudOffset{-246, 76, 0};

}  // namespace

void CloudsManager::Describe(Schema<CloudsManager>& schema) {
    NUVI_FIELDS(schema, CaseForClouds, ListOfClouds, HappinesClouds, OtherClouds, PositionsCaseForClouds);
    NUVI_OPERATIONS(schema, CreateCloud, RemoveClouds, ResetTime, SetNewTime);
}

bool CloudsManager::RulesCloud() const {
    return TutorialIsDone() && !ValueManager::IsInBath && !ValueManager::IsInTeeths && !ValueManager::IsSleeping;
}

// Exactly 16 seconds is not enough: with a StartTime of 100, this turns true only after 116.
bool CloudsManager::RulesCreateNewCloud() const { return Time::Elapsed() - StartTime > kGapSeconds; }

void CloudsManager::CreateCloud(NeedCloud need) {
    // ListOfClouds has to follow the order of NeedCloud, since the value is used as the index.
    if (MayCreate()) Show(ListOfClouds.at(IndexOf(need)));
}

void CloudsManager::CreateCloudHappy() {
    if (MayCreate()) Show(Random::Pick(HappinesClouds));
}

void CloudsManager::CreateCloudOther() {
    if (MayCreate()) Show(Random::Pick(OtherClouds));
}

void CloudsManager::Show(const Template& cloud) {
    DirectRemoveCloud();
    cloud.Make(CaseForClouds);
    SetNewTime();
}

void CloudsManager::RemoveClouds() {
    DirectRemoveCloud();
    ResetTime();
}

// Puts the start 17 seconds back, one more than the gap, so that RulesCreateNewCloud holds at
// once.
void CloudsManager::ResetTime() { StartTime = Time::Elapsed() - kGapSeconds - 1; }
void CloudsManager::SetNewTime() { StartTime = Time::Elapsed(); }

void CloudsManager::GoToRoom(Pose slot) {
    // The bed view takes position 1 whatever the slot is, so the list needs at least two entries.
    // Slots beyond the list share its last position: with four entries, slot 6 takes index 3.
    const size_t index =
        CharacterControll::IsInsideBedroom ? 1 : std::min<size_t>(IndexOf(slot), PositionsCaseForClouds.size() - 1);
    CaseForClouds->SetLocalPosition({PositionsCaseForClouds.at(index), 0});
}

void CloudPanel::Describe(Schema<CloudPanel>& schema) {
    NUVI_FIELDS(schema, WhereToGo, SprtToSet, ImgToset);
    NUVI_OPERATIONS(schema, GoTo, CloseCloud, RefreshImg);
}

void CloudPanel::OnEnable() {
    RefreshImg();
    Owner().SetLocalPosition(kCloudOffset);
}

void CloudPanel::RefreshImg() {
    // Cleared first, so a cloud without pictures reports only its parent's name.
    AdOnName.clear();
    if (!ImgToset || SprtToSet.empty()) return;
    const Asset<Sprite>& picture = Random::Pick(SprtToSet);
    ImgToset->sprite = picture;
    AdOnName = "-" + picture->name;
}

void CloudPanel::GoTo() {
    // A cloud that lingers over a side scene or arrange mode must not open another on top of it.
    if (house::IsFree() && Scenes::Count() == 1) Navigate();
    // Sound, report and removal follow even when Navigate was held back. The report reads the
    // parent's name, so the cloud is removed last.
    PlaySound(Sound::Click);
    Ads::Flurry2("ClickOnCloud", Owner().Parent()->name + AdOnName);
    CloseCloud();
}

void CloudPanel::Navigate() const {
    using States = CloudsManager::States;
    RoomManager& rooms = house::Rooms();
    switch (WhereToGo) {
        case States::Kitchen:
            rooms.GoToRoom(RoomId::Kitchen);
            ActivityLink::Get().OpenSupermarket();
            break;
        case States::Teeths:
            rooms.GoToRoom(RoomId::Bathroom);
            // Raised before the scene is added, so RulesCloud already refuses new clouds by then.
            // The bath does the same with its own flag.
            ValueManager::IsInTeeths = true;
            Scenes::Add(scene::kTeeths);
            break;
        case States::Bathroom:
            rooms.GoToRoom(RoomId::Bathroom);
            rooms.RemoveCrownInBathroom();
            ValueManager::IsInBath = true;
            Scenes::Add(scene::kBathroom);
            break;
        case States::Sleep:
            rooms.GoToRoom(RoomId::Bedroom);
            BedroomControl::instance->GoToRoom(BedroomControl::View::Bed);
            // From here on DirtyTex hides the dirt even when asked to show it.
            EnumControl::CurrectState = EnumControl::What::OtherRoom;
            break;
        case States::MakeUp: rooms.GoToMakeUp(); break;
        case States::MiniGame:
            rooms.GoToRoom(RoomId::Living);
            house::Ui().MiniGameED(true);
            break;
        case States::Stickers:
            rooms.GoToRoom(RoomId::Living);
            rooms.GoToStickers(true);
            break;
        case States::DrawPaint:
            rooms.GoToRoom(RoomId::Living);
            rooms.GoToPainting(true);
            break;
        case States::CatchRoom:
        case States::MusicRoom:
            rooms.GoToRoom(RoomId::Living);
            rooms.GoToPlayGround(true);
            break;
        // Leads to no room; GoTo still closes the cloud.
        case States::Cuddle: break;
    }
}

// Goes through the manager so that the waiting time is reset as well.
void CloudPanel::CloseCloud() { house::Clouds().RemoveClouds(); }

}  // namespace nuvi
