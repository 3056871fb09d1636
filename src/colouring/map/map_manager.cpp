/*
 * Runs the page on which a child picks one picture of a level. OnCreate gives each sheet a
 * material of its own, OnStart loads the files of all pictures as one group, and Init puts the
 * textures on the sheets and brings in the buttons once the loading screen is gone. A tap then
 * plays the reveal and, through GlobalManager, hands level and number to the drawing page. Item
 * names, materials and picture numbers must agree: item n uses drawMaterials[n - 1].
 */
#include "colouring/map/map_manager.h"

#include "colouring/audio/audio_manager.h"
#include "colouring/map/picker.h"
#include "colouring/overlays/loading.h"
#include "colouring/overlays/popups.h"
#include "colouring/tween/tween.h"
#include "platform/anim/animator.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "services/prefs_save.h"
#include "services/scene_names.h"

namespace nuvi {
namespace {

using SimpleTween::Tween;

const std::string kColorValue = "_ColorValue";
constexpr std::array kPraise{"UI/Good", "UI/Great", "UI/Kids Laughing 2", "UI/Kids Laughing 3", "UI/Nice"};
constexpr float kRevealSeconds = 2;
/// A chosen picture grows by half, as the book zooms into it, whatever the screen's shape.
constexpr float kRevealGrowth = 1.5f;

// Reads only the last character, so an item's name has to end in a digit from 1 to 9: '3' - '0' is
// 3.
int NumberOf(const Object& item) { return item.name.back() - '0'; }

}  // namespace

void MapManager::OnCreate() {
    Instance = this;
    drawMaterials.resize(Owner().ChildCount());
    for (const Ref<Object>& item : Owner().Children()) {
        Asset<Material>& material = item->Find("Sheet")->Get<SpriteRenderer>()->material;
        // The sheet and the list share one clone, so textures set through the list show on the
        // sheet, and no sheet changes another's. A number beyond the count of children throws in
        // at().
        drawMaterials.at(NumberOf(*item) - 1) = material = material->Clone();
    }
}

void MapManager::OnStart() {
    ResManager::Group files;
    for (int number = 1; number <= std::ssize(drawMaterials); ++number) {
        std::ranges::copy(ColouringPicture{levelIndex, number}.Requests(), std::back_inserter(files));
    }
    // The loader outlives this scene, so the callback holds a Ref and does nothing if the map has
    // gone. Without any items the group is empty and Init is never called.
    ResManager::Instance().LoadGroup(files, [map = Ref(this)](const ResManager::Group&) {
        if (map) map->Init();
    });
}

void MapManager::Init() {
    for (int number = 1; const Asset<Material>& material : drawMaterials) {
        ColouringPicture{levelIndex, number++}.ShowOn(*material);
    }
    if (!Loading::current) {
        Start(ShowUI());
        return;
    }
    // Added before Remove is called, so that the removal cannot be missed.
    Loading::current->OnRemoved.Add(this, [this](Ref<Loading>) { Start(ShowUI()); });
    Loading::current->Remove();
}

Sequence MapManager::ShowUI() {
    co_await Seconds(0.1f);
    if (Random::Value() > 0.5f && *Loading::prevSceneName == scene::kDrawPage) PlayBookSound(Random::Pick(kPraise));
    PlayBookSound("UI/Tools slide in and out");
    // The buttons get their actions only here, so they do nothing while the loading screen still
    // covers the page.
    btnBack->click.Add(this, LeaveColouringBook);
    btnCamera->click.Add(this, [] {
        PlayBookSound("UI/Camera");
        CameraPopUp::Show();
    });
}

void MapManager::OnClick(const SpriteLayerInputManager::TouchEvent& evt) {
    const Ref<Object> item = evt.pointerOnObject;
    // Only objects with an Animator count as pictures; a tap on another one ends here.
    if (!item->Get<Animator>()) return;
    PlayBookSound("UI/Magic effect");
    // Chosen by a tap as by the select button, it is the picture that she finds again.
    if (const Ref<LevelClassesControlManager> picker = Get<LevelClassesControlManager>()) picker->Remember(*item);
    RemoveUI();
    InputUtil::isOnUI = true;
    item->Get<SortingGroup>()->order = 100;
    if (const Ref<Object> shine = item->Find("Shine")) shine->SetActive(true);
    // The colour runs from 0.5 to 2.5 seconds after the tap, while the growth that ShowClickedItem
    // waits for takes 2.
    Tween::DOFloat(drawMaterials[NumberOf(*item) - 1], kColorValue, 1, kRevealSeconds)->SetDelay(0.5f)->Play();
    Start(ShowClickedItem(item));
}

Sequence MapManager::ShowClickedItem(Ref<Object> item) {
    // The x scale stands for the whole item: 0.8 grows to 1.2.
    co_await SimpleTween::PlayThrough(Tween::DOScale(item, item->LocalScale().x * kRevealGrowth, kRevealSeconds));
    OpenPage(*item);
}

void MapManager::OpenPage(const Object& item) const {
    // Both numbers are set before the drawing page is asked for, as GlobalManager::Picture builds
    // the chosen picture from them.
    GlobalManager::Instance().currentLevel = levelIndex;
    GlobalManager::Instance().currentItemIndex = NumberOf(item);
    Loading::ShowLoading(scene::kDrawPage);
}

void LeaveColouringBook() {
    // The book is opened again from the house, which a praise for a page would not fit.
    Loading::prevSceneName->clear();
    if (PrefsSave::instance) PrefsSave::instance->DestroyMe();
    if (DontDestroyBGSound::instance) DontDestroyBGSound::instance->SetBgSource(false);
    Scenes::Load(scene::kMain);
}

}  // namespace nuvi
