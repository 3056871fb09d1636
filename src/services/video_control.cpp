/*
 * Opens and closes the video panel through two sequences, whose ids EDPanel keeps so that it can
 * stop the one and wait out the other. Open mutes the sound and holds the house modal, and Close
 * gives both back. A clip that does not loop ends by asking for its own close.
 */
#include "services/video_control.h"
#include "services/house_link.h"

#include "platform/input/pointer.h"
#include "services/enum_control.h"
#include "services/panel.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kWatchedKey = "FirstTimeBirthday";
constexpr float kFingerGrowth = 15;
constexpr float kFingerShrinkage = 20;

}  // namespace

void VideoControl::Describe(Schema<VideoControl>& schema) {
    NUVI_FIELDS(schema, VideoPanel, Video, Default, ShowFinger, Finger);
    NUVI_OPERATIONS(schema, EDPanel);
}

void VideoControl::OnCreate() {
    if (!instance) instance = this;
}

void VideoControl::EDPanel(bool open) {
    // While a close runs, both requests are dropped, so its last steps cannot take the sound and
    // the modal state from a panel just opened.
    if (IsRunning(closing_)) return;
    Stop(showing_);
    if (open) {
        showing_ = Start(Open());
    } else {
        closing_ = Start(Close());
    }
}

Sequence VideoControl::Open() {
    MuteMixers();
    EnumControl::CurrectState = EnumControl::What::UI;
    const Asset<VideoClip> clip = co_await Default.Load();
    co_await RealSeconds(0.3f);
    OpenPanel(VideoPanel);
    HouseLink::Get().SetModal(true, false);
    PlaySound(Sound::Click);
    Video->clip = clip;
    Video->Play();
    if (Video->loop) co_return;
    co_await Seconds(clip ? clip->Length() : 0);
    EDPanel(false);
}

Sequence VideoControl::Close() {
    PlaySound(Sound::Click);
    EnumControl::CurrectState = EnumControl::What::UI;
    co_await ClosePanel(VideoPanel, RealSeconds(0.7f));
    co_await RealSeconds(0.1f);
    HouseLink::Get().SetModal(false, false);
    ApplySoundSwitches();
    // The stored mark lets only the first close of a video that does not loop lead on to the
    // birthday.
    if (Video->loop || Saves().GetInt(kWatchedKey) != 0) co_return;
    HouseLink::Get().EnterBirthday();
    Saves().SetInt(kWatchedKey, 1);
}

void VideoControl::OnFrame() {
    if (!ShowFinger) return;
    const bool held = Pointer::Held();
    const float step = (held ? kFingerGrowth : kFingerShrinkage) * Time::Delta();
    Finger->SetLocalScale(MoveTowards(Finger->LocalScale(), Vec3{held ? 1.0f : 0.0f}, step));
    if (held) Finger->SetPosition({Pointer::Position(), 0});
}

}  // namespace nuvi
