/*
 * Runs the tool bar, the colour strips and the corner buttons of the colouring page. At the start
 * it fills the strips with their colours and moves the corner buttons out of view; `ShowStartAnim`
 * later brings them in and connects them. Choosing a tool swaps the strip and sets the page's mode
 * and brush, and choosing an entry sets the colour. The painter and `DrawManager` hold those
 * settings, while this class keeps the current tool and each strip's selected entry.
 */
#include "colouring/page/draw_ui_controller.h"

#include "colouring/audio/audio_manager.h"
#include "colouring/input/touch.h"
#include "colouring/overlays/loading.h"
#include "colouring/overlays/popups.h"
#include "colouring/page/draw_manager.h"
#include "colouring/tween/tween.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"
#include "services/bridge/ads.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

using SimpleTween::PlayThrough;
using SimpleTween::Tween;
using SimpleTween::TweenPtr;

constexpr auto kTutorialShown = "ShowTutorial";
constexpr auto kInterstitialAsked = "DrawSceneShowInt";
// Child positions within an entry. Each entry has both pens, and one of them is always parked at
// `kHiddenY`.
enum : int { kPenAtRest, kRaisedPen };
// Used for single pens and for whole strips.
constexpr float kHiddenY = -100;
constexpr float kLift = 30;
constexpr float kBarSeconds = 0.75f;
const Vec3 kOutOfView{220, 0, 0};

void PutPen(Ref<Object> pen, float y) {
    // A slide still running would go on moving the pen after it has been placed.
    Tween::Kill(pen);
    pen->SetLocalPosition({0, y, 0});
}

void SlidePen(Ref<Object> pen, float from, float to, float seconds) {
    PutPen(pen, from);
    Tween::DOMoveLocalPos(pen, {0, to, 0}, seconds)->Play();
}

TweenPtr SlideStrip(Ref<Object> strip, float y, float seconds) {
    return Tween::DOAnchoredPos(strip, {strip->LocalPosition().x, y}, seconds)->SetEase(SimpleTween::Ease::CubicOut);
}

TweenPtr BringIn(const Button& button, Vec2 place) {
    return Tween::DOAnchoredPos(button.Owner(), place, 0.5f)->SetEase(SimpleTween::Ease::BackOut);
}

}  // namespace

void DrawUIController::Describe(Schema<DrawUIController>& schema) {
    NUVI_FIELDS(schema, penColors1, penColors2, bucketColors, penList1, penList2, bucketList, toolBar, btnBack,
                btnCamera, btnHelp, tutorPopUp);
    NUVI_OPERATIONS(schema, OnClickReset);
}

void DrawUIController::OnStart() {
    // Both places are noted before the buttons are moved away, because `ShowStartAnim` brings them
    // back there. The back button waits 220 to the left, the camera button 220 to the right.
    m_BtnBackPos = btnBack->Owner().LocalPosition();
    m_BtnCameraPos = btnCamera->Owner().LocalPosition();
    btnBack->Owner().SetLocalPosition(Vec3(m_BtnBackPos, 0) - kOutOfView);
    btnCamera->Owner().SetLocalPosition(Vec3(m_BtnCameraPos, 0) + kOutOfView);
    btnHelp->Owner().SetLocalScale(0);

    // The bucket has no brush size, and that alone marks it as the filling tool in `TakeColor` and
    // `OnSelectTool`.
    palettes_ = {{"BtnPencil", "Pencil", penList1, penColors1, 16, 10, 0, 0.5f},
                 {"BtnColorPen", "Colorpen", penList2, penColors2, 26, 20, 0, kBarSeconds},
                 {"BtnColorFill", "Bucket", bucketList, bucketColors, std::nullopt, 30, 22, kBarSeconds}};
    // The click handlers added here keep a reference to their palette, so `palettes_` must not
    // move its elements afterwards.
    for (Palette& palette : palettes_) Prepare(palette);
    for (const Ref<Toggle>& toggle : toolBar->GetAllInTree<Toggle>()) {
        toggle->changed.Add(this, [this, toggle](bool) { OnSelectTool(toggle); });
    }
    _currentTool = toolBar->Child(0)->Child(0)->Get<Toggle>();
    PlaySelectTool();
    DrawManager::Instance->fillColor = ToRgba(bucketColors.front());
}

void DrawUIController::Prepare(Palette& palette) {
    const Ref<Object> content = palette.strip->Find("Content");
    palette.selected = content->Child(0);
    for (const Ref<Object>& entry : content->Children()) {
        for (const char* look : {"Default", "Selected"}) {
            // For "Pencil" the paths are "Pencil_Default/slots/Pencil_Color" and
            // "Pencil_Selected/slots/Pencil_Color". Colours go by the entry's place in the strip,
            // and `at` throws if there are more entries than colours.
            entry->Find(fmt::format("{0}_{1}/slots/{0}_Color", palette.pen, look))->Get<Image>()->color =
                palette.colors.at(entry->SiblingIndex());
        }
        const bool selected = entry == palette.selected;
        // The selected entry starts with its resting pen at -100 and its raised pen at 30. The
        // others have the resting pen at `restingY` and the raised one at -100.
        PutPen(entry->Child(kPenAtRest), selected ? kHiddenY : palette.restingY);
        PutPen(entry->Child(kRaisedPen), selected ? kLift : kHiddenY);
        EventTriggerListener::Get(entry).OnClick.Add(this, [&palette](Ref<Object> go) { ClickEntry(palette, go); });
    }
}

Sequence DrawUIController::ShowStartAnim() {
    co_await Seconds(0.1f);
    PlaySound(Sound::Open);
    BringIn(*btnBack, m_BtnBackPos)->Play();
    co_await PlayThrough(BringIn(*btnCamera, m_BtnCameraPos));
    // Connected after the slide in, so presses on the moving buttons do not leave the page or take
    // a photo.
    btnBack->click.Add(this, GoBack);
    btnCamera->click.Add(this, TakeSnapshot);

    if (GameDataUtil::soundEnable()) PlaySound(Sound::Close);
    Tween::DOAnchoredPos(toolBar, {0, toolBar->LocalPosition().y}, kBarSeconds)
        ->SetEase(SimpleTween::Ease::CubicOut)
        ->SetDelay(0.2f)
        ->Play();
    ShowOnly(palettes_.front());
    Tween::DOScale(btnHelp->Owner(), 1, 0.5f)->SetEase(SimpleTween::Ease::BackOut)->Play();
    if (!StoredFlag(Prefs(), kTutorialShown)) {
        tutorPopUp->SetActive(true);
        // Stored as the panel opens, so it counts as shown however it is closed.
        Prefs().SetInt(kTutorialShown, 1);
    }
}

// Pens set the painter's colour and the bucket sets the page's fill colour, so each keeps its own
// when the tool changes.
void DrawUIController::TakeColor(const Palette& palette, const Object& entry) {
    DrawManager& page = *DrawManager::Instance;
    (palette.brushSize ? page.paintCanvas->paintColor : page.fillColor) = ToRgba(palette.colors[entry.SiblingIndex()]);
}

void DrawUIController::ClickEntry(Palette& palette, Ref<Object> entry) {
    PlaySound(Sound::Arrow);
    TakeColor(palette, *entry);
    // A second click on the selected entry still takes its colour, but no pen moves.
    if (entry == palette.selected) return;
    // The old entry's resting pen starts at the lifted height and sinks, in place of the raised
    // pen hidden below. With a `restingY` of 10 it goes from 40 to 10.
    SlidePen(palette.selected->Child(kPenAtRest), palette.restingY + kLift, palette.restingY, 0.4f);
    PutPen(palette.selected->Child(kRaisedPen), kHiddenY);
    palette.selected = entry;
    SlidePen(entry->Child(kRaisedPen), 0, kLift, 0.5f);
    PutPen(entry->Child(kPenAtRest), kHiddenY);
}

void DrawUIController::OnSelectTool(Ref<Toggle> t) {
    PlaySound(Sound::Select);
    DrawManager& page = *DrawManager::Instance;
    if (t->Owner().name == "BtnEarser") {
        // The eraser is a switch beside the tools: it leaves `_currentTool`, the strip and the
        // brush size as they are.
        page.paintCanvas->isEraser = t->IsOn();
        return;
    }
    // The event also comes from the toggle that goes off, which must not count as a choice.
    if (!t->IsOn() || t == _currentTool) return;
    PlaySound(Sound::Open);
    const auto palette = std::ranges::find(palettes_, t->Owner().name, &Palette::toggleName);
    if (palette != palettes_.end()) {
        ShowOnly(*palette);
        TakeColor(*palette, *palette->selected);
        page.drawMode = palette->brushSize ? DrawManager::DrawMode::Draw : DrawManager::DrawMode::Fill;
        // The bucket leaves the brush size as the last pen set it.
        page.paintCanvas->brushSize = palette->brushSize.value_or(page.paintCanvas->brushSize);
    }
    // The old tool is stopped and set upright while `_currentTool` still points to it.
    // `PlaySelectTool` then works on the new one.
    Tween::Kill(_currentTool->Owner());
    _currentTool->Owner().SetLocalEuler(Vec3(0));
    _currentTool = t;
    PlaySelectTool();
}

// Palettes are compared by address, so `chosen` must be an element of `palettes_` and not a copy.
void DrawUIController::ShowOnly(const Palette& chosen) {
    for (const Palette& palette : palettes_) {
        const Ref<Object> strip = palette.strip;
        // Stops a slide out that is still under way, which would otherwise work against the slide
        // in of a strip chosen again.
        Tween::Kill(strip);
        // The other strips stop taking touches at once, though they stay visible until their slide
        // ends.
        strip->GetOrAdd<CanvasGroup>()->blocks = &palette == &chosen;
        if (&palette == &chosen) continue;
        SlideStrip(strip, kHiddenY, chosen.secondsToHideOthers)
            ->OnComplete([strip] { strip->SetActive(false); })
            ->Play();
    }
    chosen.strip->SetActive(true);
    chosen.strip->SetSiblingIndex(chosen.strip->Parent()->ChildCount() - 2);  // The last is the front of the tray.
    SlideStrip(chosen.strip, chosen.shownY, kBarSeconds)->Play();
    for (const Ref<Animator>& pen : chosen.strip->GetAllInTree<Animator>()) {
        // Each pen picks its own move, so the pens of a strip need not move alike.
        const std::vector<std::string> moves = pen->Controller()->StateNames();
        pen->Play(Random::Pick(moves));
    }
}

void DrawUIController::PlaySelectTool() {
    Tween::Kill(_currentTool->Owner());
    // Swings without end until `OnSelectTool` kills it.
    Tween::DOLocalRotate(_currentTool->Owner(), {0, 0, 30}, 1, true)->SetLoop(-1, SimpleTween::LoopType::Yoyo)->Play();
}

void DrawUIController::OnClickReset() {
    PlaySound(Sound::Arrow);
    const auto clear = [](bool yes) {
        if (!yes) return;
        DrawManager::Instance->paintCanvas->ClearImage(false);
        // Clearing is no stroke, so `OnFrame` would not save it.
        DrawManager::Instance->SavePaint();
    };
    GameAlert::Show(TextManager::GetText("Are you sure you want to clear the canvas?"), clear, "prop/wastebasket");
}

void DrawUIController::GoBack() {
    PlaySound(Sound::Select);
    DrawManager::Instance->SavePaint();
    Loading::ShowLoading(scene::kMap);
    // The stored number flips on each return to the map. A 0 asks for the ad and stores 1; the
    // next time, the 1 skips the ad and stores 0.
    const bool asks = Prefs().GetInt(kInterstitialAsked) == 0;
    Prefs().SetInt(kInterstitialAsked, asks);
    if (asks) Ads::ShowStartInterstital();
}

void DrawUIController::TakeSnapshot() {
    if (GameDataUtil::soundEnable()) PlaySound(Sound::ColouringPage);
    CameraPopUp::Show();
}

}  // namespace nuvi
