/*
 * Holds the loading screen while the main scene loads behind it, and lets that scene in after a
 * fixed wait. The start also pays the coins that an earlier run left due and sets the frame rate,
 * and each late frame turns the circle and raises the music.
 */
#include "services/launch/loading_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/render/graphics.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "services/bridge/ads.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr float kShownSeconds = 7;
constexpr int kFrameRate = 60;
constexpr std::array kDeveloperFoods{45, 18};

void SkipFirstLaunch() {
    Prefs().SetInt(key::kIsTutorial, 1);
    Prefs().SetInt(key::kNotFirstLaunch, 1);
    Saves().SetInt(key::kLevel, 2);
    for (const int food : kDeveloperFoods) Saves().SetInt(key::Food(food), 1);
}

}  // namespace

void LoadingManager::Describe(Schema<LoadingManager>& schema) {
    NUVI_FIELDS(schema, RemoveTutorial, CircleLoading, ButtonClick, Src);
}

void LoadingManager::OnCreate() {
    if (!Instance) Instance = this;
    ApplySoundSwitches();
    Button::pressSound = [tick = LoadAsset<AudioClip>("global/press")] { AudioSource::PlayEffect(tick); };
}

void LoadingManager::OnStart() {
    Ads::InitAdsAS();
    PrefsSave::PayWhatWasLeftDue();
    // The screen stands long enough for the driver to build all that the scenes will draw with.
    Graphics::WarmShaders();
    Start(WaitSec());
    if (ButtonClick) ButtonClick->SetActive(false);
    Time::SetTargetFrameRate(kFrameRate);
    if (RemoveTutorial) SkipFirstLaunch();
}

Sequence LoadingManager::WaitSec() {
    asyncOperation = Scenes::Load(scene::kMain);
    // Held, the scene cannot take over before `ContinueOn` releases it, even when loading ends
    // early.
    asyncOperation.Hold(true);
    co_await Seconds(kShownSeconds);
    ContinueOn();
}

void LoadingManager::ContinueOn() {
    asyncOperation.Hold(false);
    Ads::NotInContinueScreen("true");
}

void LoadingManager::OnLateFrame() {
    // The remainder gives one turn a second: at 2.25 s the angle is -90 degrees.
    CircleLoading->SetLocalEuler({0, 0, -360 * std::fmod(Time::Elapsed(), 1.0)});
    // The step is the frame's time, so the volume climbs by 1 a second at any frame rate.
    Src->volume = MoveTowards(Src->volume, 1.0f, Time::Delta());
}

}  // namespace nuvi
