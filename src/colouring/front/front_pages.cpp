/*
 * Runs the colouring book's opening pages: a splash that fades and moves on, a home page that
 * animates in, and a page to pick a class. Each page waits in coroutines, so its steps read in the
 * order they are seen. Pages are left through the loading overlay, which the next page removes
 * once it has set itself up. The chosen class travels to the map scene in
 * ResManager::LevelClicked.
 */
#include "colouring/front/front_pages.h"

#include "colouring/audio/audio_manager.h"
#include "colouring/input/transform_extension.h"
#include "colouring/map/map_manager.h"
#include "colouring/overlays/loading.h"
#include "colouring/overlays/popups.h"
#include "colouring/tween/tween.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "services/bridge/ads.h"
#include "services/prefs_save.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

using SimpleTween::PlayThrough;
using SimpleTween::Tween;

constexpr auto kBackOut = SimpleTween::Ease::BackOut;

void OpenClass(int id) {
    // Stored before the load is asked for, so the map can find it however soon it starts.
    ResManager::LevelClicked = id;
    Loading::ShowLoading(scene::kMap);
}

}  // namespace

Sequence LanuchManager::Launch() {
    Time::SetTargetFrameRate(60);
    co_await Seconds(0.2f);
    co_await PlayThrough(Tween::DOFade(block, 0, 0.8f));
    co_await Seconds(5);
    Scenes::Load("HomePage");
}

void HomePageUIController::Describe(Schema<HomePageUIController>& schema) {
    NUVI_FIELDS(schema, btnMusic, btnSound, title, btnStart, left, right, bgm);
}

Sequence HomePageUIController::Enter() {
    btnMusic->SetOn(GameDataUtil::musicEnable());
    btnSound->SetOn(GameDataUtil::soundEnable());
    // The toggles stay locked during the entrance. Their handlers are added only in Connect, so
    // setting them above does not write the settings back.
    btnMusic->interactable = btnSound->interactable = false;
    // The bool becomes a volume of 1 or 0. The tune plays on while muted, so switching it on again
    // needs no restart.
    AudioManager::Instance().bgMusicVolume() = GameDataUtil::musicEnable();
    AudioManager::Instance().PlayBgMusic(bgm, true);
    // The scene's own layout is the goal of the animation, so it must be read before the lines
    // below overwrite it.
    const Vec3 titleScale = title->LocalScale();
    const Vec3 startScale = btnStart->Owner().LocalScale();
    const Vec2 leftPlace = left->LocalPosition();
    title->SetLocalScale(0);
    btnStart->Owner().SetLocalScale(0);
    TransformExtension::SetAnchoredPosX(*left, -266);
    TransformExtension::SetAnchoredPosX(*right, 200);
    co_await Seconds(0.5f);
    // Only now, with everything in its starting place, may the page be seen.
    Loading::RemoveCurrent();
    co_await Seconds(1);

    PlayBookSound("UI/Window pop up");
    co_await PlayThrough(Tween::DOScale(title, titleScale, 0.7f)->SetEase(kBackOut));
    co_await Seconds(0.5f);
    PlayBookSound("UI/Tools slide in and out");
    Tween::DOAnchoredPos(left, leftPlace, 0.5f)->SetEase(kBackOut)->Play();
    co_await PlayThrough(Tween::DOScale(btnStart->Owner(), startScale, 0.7f)->SetDelay(0.2f)->SetEase(kBackOut));
    // Last, so a press on the start button during the entrance does nothing.
    Connect();
}

void HomePageUIController::Connect() {
    btnMusic->interactable = btnSound->interactable = true;
    btnSound->changed.Add(this, GameDataUtil::SetSoundEnable);
    btnMusic->changed.Add(this, [](bool on) {
        GameDataUtil::SetMusicEnable(on);
        AudioManager::Instance().bgMusicVolume() = on;
    });
    btnStart->click.Add(this, [] {
        PlayBookSound("UI/Let's play");
        Loading::ShowLoading("SelectPage");
    });
}

void HomePageUIController::OnFrame() {
    // Back is only looked at first and is taken only when no alert is up. While one is showing,
    // the press is left untaken.
    if (!Keys::Back() || GameAlert::Instance || !Keys::TakeBack()) return;
    const auto quit = [](bool yes) {
        if (yes) Ads::CallHost("quit");
    };
    GameAlert::Show("Are you want to exit game?", quit, "prop/door");
}

void SelectPageUIController::Describe(Schema<SelectPageUIController>& schema) {
    NUVI_FIELDS(schema, PaintClasses, ShowTip, PrefsSavePrefab);
    NUVI_OPERATIONS(schema, GoToLevel, ShowTipLevel, OnClickHome);
}

void SelectPageUIController::OnStart() {
    CreatePrefabCoinBar();
    CheckLevel();
    for (const Ref<LockIcon>& icon : Owner().GetAllInTree<LockIcon>()) {
        // ClickIcon reads the icon's id at the time of the click, not here, because LockIcon may
        // set it in its own OnStart.
        EventTriggerListener::Get(icon->Owner()).OnClick.Add(this, [this](Ref<Object> go) { ClickIcon(go); });
    }
    // The lambda must not capture anything: it is a temporary, gone while its coroutine still
    // waits.
    StartInScene([]() -> Sequence {
        co_await Seconds(0.5f);
        Loading::RemoveCurrent();
    }());
}

void SelectPageUIController::CreatePrefabCoinBar() {
    // The bar from an earlier visit may still exist, and a second one must not be made.
    if (PrefsSave::instance) return log::Debug("Exist Coin Bar");
    PrefsSavePrefab.Make();
}

void SelectPageUIController::CheckLevel() {
    for (const DrawPaintingClass& paintClass : PaintClasses) paintClass.Locker->SetActive(false);
}

void SelectPageUIController::ClickIcon(Ref<Object> go) {
    PlayBookSound("UI/button_common");
    if (const Ref<LockIcon> icon = go->Get<LockIcon>()) OpenClass(icon->id);
}

void SelectPageUIController::GoToLevel(int i) {
    OpenClass(i);
    PlaySound(Sound::Select);
}

void SelectPageUIController::ShowTipLevel(int Level) {
    // Otherwise an earlier tip would hide the new one. A tip started 1 s after another would
    // vanish after 0.8 s, when the first reaches its end at 1.8 s.
    StopSequences();
    Start(Tip(Level));
}

Sequence SelectPageUIController::Tip(int level) {
    ShowTip->Child(0)->Get<Text>()->text = fmt::format("Unlock On Level {}", level);
    ShowTip->SetActive(true);
    ShowTip->Get<Animator>()->Play("Enter");
    PlaySound(Sound::Tip);
    // Real seconds, so the tip also goes away when game time is slowed or stopped.
    co_await RealSeconds(1.5f);
    ShowTip->Get<Animator>()->Play("Exit");
    // Leaves the exit animation time to play before the object is switched off.
    co_await RealSeconds(0.3f);
    ShowTip->SetActive(false);
}

void SelectPageUIController::OnClickHome() {
    PlaySound(Sound::Click);
    LeaveColouringBook();
}

void SelectIconAnim::OnPointerDown() {
    // Starting again from the base keeps quick taps from adding up. With a base of 1 and during at
    // 0.5, it grows to 1.1 in 0.25 s and then returns.
    Owner().SetLocalScale(_baseScale);
    Tween::Kill(Owner());
    Tween::DOScale(Owner(), _baseScale + 0.1f, during / 2)->SetLoop(1, SimpleTween::LoopType::Yoyo)->Play();
}

}  // namespace nuvi
