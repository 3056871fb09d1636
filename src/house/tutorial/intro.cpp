/*
 * Times the arrival scene and hands over to the tutorial. OnStart opens the intro and starts a
 * wait of 9.5 seconds, after which EDNamePanel(false) stores the name, moves the tutorial to its
 * first step and closes the intro. The balloons are burst separately, by index.
 */
#include "house/tutorial/intro.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/input_field.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

constexpr float kIntroSeconds = 9.5f;
/// When this one bursts she begins to come down.
constexpr int kHerBalloon = 1;

}  // namespace

void IntroManager::Describe(Schema<IntroManager>& schema) {
    NUVI_FIELDS(schema, NamePanel, NamePanelText);
    NUVI_OPERATIONS(schema, EDNamePanel);
}

void IntroManager::OnStart() {
    house::Rooms().GoToIntro(true);
    Start(WaitPanel());
}

Sequence IntroManager::WaitPanel() {
    co_await Seconds(kIntroSeconds);
    EDNamePanel(false);
}

void IntroManager::EDNamePanel(bool shown) {
    if (NamePanel) NamePanel->SetActive(shown);
    if (shown) return;
    // Whatever the field holds now is taken as the name, even if nothing was typed, and it is
    // stored before the intro scene is unloaded.
    NameSetInNamePanel = NamePanelText->text;
    Prefs().SetString(key::kName, NameSetInNamePanel);
    Prefs().SetInt(key::kNotFirstLaunch, 1);
    house::Rooms().SetHud({});  // Now, and not with the first step: a quick finger could reach a room in between.
    TutorialManager::GoTo(step::kStroke);
    Scenes::Unload(scene::kIntro);
    EnumControl::CurrectState = EnumControl::What::None;
    house::Rooms().CloseIntro();
    house::Rooms().GoToIntro(false);
}

void BirdControll::Describe(Schema<BirdControll>& schema) {
    NUVI_FIELDS(schema, Ballons, Part);
    NUVI_OPERATIONS(schema, BallonED);
}

void BirdControll::BallonED(int balloon) {
    // An index out of range throws here, so the plain subscript below is reached only with a valid
    // one.
    tween::Scale(Ballons.at(balloon), 0, 0.1f);
    CreatePart(Ballons[balloon]->Position());
    if (balloon == kHerBalloon) house::Heroine().PlayAnim("IntroStart", 0.1f);
}

}  // namespace nuvi
