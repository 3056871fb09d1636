/*
 * Switches the bedroom between its room view and its bed view. A request starts `WaitRoom`, which
 * after a short delay calls `Open` or `Leave`; both views are set up through `Show`. What is shown
 * follows `ValueManager::IsSleeping`, so the component reads that again whenever it is enabled.
 * The skip button starts a video, whose reward comes back through the handler registered in
 * `OnCreate`.
 */
#include "house/bed/bedroom_control.h"

#include "house/character/punch_control.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kSkipEnergy = 50;
// Height over width. A screen of 1080 by 1920 has 1.78 and counts as not tall; 1080 by 2340 has
// 2.17 and does.
constexpr float kTallScreen = 1.8f;

/// One night in five each for the two bad dreams; 0 is a good one.
int DrawNightMare() { return std::max(0, Random::Range(0, 5) - 2); }

}  // namespace

void BedroomControl::Describe(Schema<BedroomControl>& schema) {
    NUVI_FIELDS(schema, Rooms, BackButton, ImgToogle, LightSp, SkipBttn);
    NUVI_OPERATIONS(schema, GoToRoom, GoToRoomDirect, SkipSleep);
}

void BedroomControl::OnCreate() {
    // The first bedroom keeps the place. A second copy neither replaces it nor registers the
    // reward.
    if (!instance) instance = this;
    if (instance.Pointer() == this) {
        video_rewards::Register("SkipSleep", this,
                                [] { return video_rewards::Grant(instance, &BedroomControl::CollectSkipSleep); });
    }
}

void BedroomControl::OnDestroy() { video_rewards::Withdraw(this); }

void BedroomControl::OnEnable() {
    // If she fell asleep before the bedroom was enabled, it must come up in the bed view at once.
    ValueManager::IsSleeping ? Open() : Leave();
    SetImg(!ValueManager::IsSleeping);
}

void BedroomControl::GoToRoom(View view) {
    PlaySound(Sound::Click);
    Start(WaitRoom(view, false));
}

Sequence BedroomControl::WaitRoom(View view, bool Direct) {
    if (view == View::Bed) {
        if (!Direct) co_await Seconds(0.1f);
        Open();
        co_return;
    }
    // The way out of bed waits longer than the way in: 0.4 seconds against 0.1, or 0.1 against
    // none when direct.
    co_await Seconds(Direct ? 0.1f : 0.4f);
    // The light may have gone out meanwhile, and only the bed view has its switch.
    if (!ValueManager::IsSleeping) Leave();
}

void BedroomControl::Leave() {
    // `Close` would place the characters again, so it runs only if the bed view is open. The
    // sequences are stopped last, as `WaitRoom` calls this from one of them.
    if (CharacterControll::IsInsideBedroom) Close();
    StopSequences();
}

void BedroomControl::Show(View view) {
    const bool inBed = view == View::Bed;
    CharacterControll::IsInsideBedroom = inBed;
    Rooms[0]->SetActive(!inBed);
    Rooms[1]->SetActive(inBed);
    RoomManager& rooms = house::Rooms();
    rooms.HUD->SetActive(!inBed);
    // The room's canvas stays hidden until the tutorial is done, even in the room view.
    rooms.At(RoomId::Bedroom).CanvasRoom[0]->SetActive(!inBed && TutorialIsDone());
    EnumControl::CurrectState = inBed ? EnumControl::What::OtherRoom : EnumControl::What::None;
    rooms.PlaceCharacters(inBed ? Pose::Asleep : Pose::Bedroom);
}

void BedroomControl::Open() {
    Show(View::Bed);
    // Comes after `Show`, since going to the `Asleep` pose through `CharacterControll::GoToRoom`
    // makes all of her touchable.
    PunchControl::AllColliders = Touchable::Head;
    const ValueManager& needs = house::Needs();
    CharacterControll& heroine = house::Heroine();
    if (!ValueManager::IsSleeping) {
        heroine.CheckIddleState(0);
    } else {
        // While she sleeps, her idle is chosen anew only if hunger or enough energy may keep her
        // from sleeping.
        if (needs.Of(Need::Food) <= ValueManager::kLow || needs.Of(Need::Energy) > ValueManager::kTired) {
            heroine.CheckIddleState(1);
        }
        CheckBttnSkip();
    }
    // Drawn afresh at each opening: 0 to 4 less 2, with a floor of 0, gives 0, 0, 0, 1 or 2.
    heroine.Anim->SetInt("NightMare", DrawNightMare());
    // There is no way back while the light is out, nor during the tutorial.
    BackButton->SetActive(TutorialIsDone() && !ValueManager::IsSleeping);
    TutorialManager::GoTo(step::kLightOff);
}

void BedroomControl::Close() {
    Show(View::Room);
    if (ValueManager::IsDirty) house::Heroine().DirtyTex(Fade::In);
}

void BedroomControl::SetImg(bool lightOn) { ImgToogle->sprite = LightSp[lightOn ? 0 : 1]; }

void BedroomControl::CheckBttnSkip() {
    // All three must hold, and the button is hidden as soon as this finds that one does not.
    const bool offered = Ads::IHaveWW && house::Needs().IsLow(Need::Energy) && Prefs().GetInt("Is3") == 1;
    SkipBttn->SetActive(offered);
    if (offered) log::Debug("sssssssss");
}

void BedroomControl::SkipSleep() {
    PlaySound(Sound::Click);
    // The name must match the one registered in `OnCreate`, or the reward finds no handler.
    Ads::ShowVideo("SkipSleep");
    SkipBttn->SetActive(false);
}

void BedroomControl::CollectSkipSleep() {
    house::Needs().AddToRoomx(kSkipEnergy, Need::Energy);
    // She may have woken during the video, so the energy is always paid but the toggle is only for
    // a sleeper.
    if (ValueManager::IsSleeping) house::Needs().Toggle();
}

void MoveBedResolution::OnEnable() {
    // Put off to the end of the frame, so that it overrides a position set earlier in the same
    // frame.
    if (Screen::Size().y / Screen::Size().x < kTallScreen) After(EndOfFrame(), [this] { Owner().SetPosition(Pos34); });
}

}  // namespace nuvi
