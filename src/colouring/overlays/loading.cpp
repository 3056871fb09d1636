/*
 * Shuts an iris over the running scene, loads the next one behind it and opens again on `Remove`.
 * The object is kept across scenes, so the sequence that started the load can also finish it.
 * `current` and `isOnUI` are set on creation and cleared at the end of the opening.
 */
#include "colouring/overlays/loading.h"

#include "colouring/input/touch.h"
#include "colouring/tween/tween.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/box.h"

namespace nuvi {
namespace {

using SimpleTween::PlayThrough;
using SimpleTween::Tween;

const std::string kRadius = "_Radius";

}  // namespace

void Loading::Describe(Schema<Loading>& schema) {
    NUVI_FIELDS(schema, holeMat, delay, tweenTime, showLoadingAlways, iconImg, icon);
}

Ref<Loading> Loading::ShowLoading(std::string nextScene) {
    // The name arrives after `Make`. `CloseAndLoad` first reads it when its waits are over.
    if (!current) Template("colouring/Loading").Make()->Get<Loading>()->nextScene = std::move(nextScene);
    return current;
}

void Loading::OnCreate() {
    iconImg->Owner().SetLocalScale(0);
    Owner().KeepAcrossScenes();
    holeMat->SetFloat(kRadius, 1);
    // A square as long as the longer screen edge, in layout units: 1920 by 1080 at a scale of 2
    // gives 960.
    Owner().Child(0)->Get<Box>()->size = Vec2(std::max(Screen::Size().x, Screen::Size().y) / Screen::LayoutScale());
    current = this;
    InputUtil::isOnUI = true;
}

Sequence Loading::CloseAndLoad() {
    iconImg->sprite = icon;
    co_await Seconds(delay);
    co_await PlayThrough(Tween::DOFloat(holeMat, kRadius, 0, tweenTime));
    if (icon) {
        co_await PlayThrough(Tween::DOScale(iconImg->Owner(), 1, 0.5f)->SetEase(SimpleTween::Ease::BackOut));
        co_await Seconds(0.2f);
    }
    OnLoadStart(this);
    // Without a scene the iris stays shut until somebody calls `Remove`.
    if (nextScene.empty()) co_return;
    prevSceneName = Scenes::ActiveName();
    OnLoading(this);
    co_await Scenes::Load(nextScene).Done();
    co_await EndOfFrame();
    OnLoadEnd(this);
    if (!showLoadingAlways) Remove();
}

void Loading::RemoveCurrent() {
    if (current) current->Remove();
}

void Loading::Remove() {
    // The flag lets the opening run once, however often this is called.
    if (!std::exchange(opening_, true)) Start(RemoveAnim());
}

Sequence Loading::RemoveAnim() {
    if (icon) {
        co_await PlayThrough(Tween::DOScale(iconImg->Owner(), 0, 0.4f)->SetEase(SimpleTween::Ease::BackIn));
        co_await Seconds(0.2f);
    }
    co_await PlayThrough(Tween::DOFloat(holeMat, kRadius, 1, tweenTime));
    current = {};
    OnRemoved(this);
    Owner().Destroy();
    InputUtil::isOnUI = false;
}

}  // namespace nuvi
