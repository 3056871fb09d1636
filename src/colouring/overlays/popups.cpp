/*
 * Runs the question box, the photo popup and the plain dialog, which share their closing moves:
 * the container shrinks, then the mask clears. The two dialogs also open alike, with the mask
 * darkening before the container grows. While they move, their buttons are switched off or a
 * blocking object lies over them. A callback runs as the last step of closing, after the dialog's
 * object has been told to go.
 */
#include "colouring/overlays/popups.h"

#include "colouring/audio/audio_manager.h"
#include "colouring/tween/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "services/bridge/ads.h"

namespace nuvi {
namespace {

using SimpleTween::PlayThrough;
using SimpleTween::Tween;

const std::string kPopUpSound = "UI/Window pop up";

Ref<Object> MakeOnCanvas(const std::string& name) { return Template(name).Make(Scenes::Find("Canvas")); }

Sequence Dim(Ref<Image> mask, Ref<Object> container, float alpha, float seconds) {
    // Dim has to come before `Grow`, which scales the container up from whatever size it has.
    container->SetLocalScale(0);
    mask->color = Color(0);
    co_await PlayThrough(Tween::DOFade(mask, alpha, seconds));
}

Sequence Grow(Ref<Object> container, float seconds) {
    return PlayThrough(Tween::DOScale(container, 1, seconds)->SetEase(SimpleTween::Ease::BackOut));
}

Sequence Dismiss(Ref<Object> container, float shrinkSeconds, Ref<Image> mask, float fadeSeconds) {
    co_await PlayThrough(Tween::DOScale(container, 0, shrinkSeconds)->SetEase(SimpleTween::Ease::BackIn));
    co_await PlayThrough(Tween::DOFade(mask, 0, fadeSeconds));
}

}  // namespace

void GameAlert::Describe(Schema<GameAlert>& schema) {
    NUVI_FIELDS(schema, mask, container, btnClose, btnNo, btnYes, text, picture);
    NUVI_OPERATIONS(schema, OnClickClose, OnClickYes);
}

void GameAlert::Show(std::string info, std::function<void(bool)> callBack, const std::string& picture) {
    GameAlert& alert = *MakeOnCanvas("colouring/GameAlert")->Get<GameAlert>();
    alert.text->text = std::move(info);
    alert.picture->sprite = Sprite::Load(picture);
    // Tested before the next line moves the callback away. A null one hides both answers and
    // leaves the close button.
    SetActive({alert.btnNo->Owner(), alert.btnYes->Owner()}, callBack != nullptr);
    alert.callBack = std::move(callBack);
}

void GameAlert::SwitchButtons(bool on) { btnClose->interactable = btnNo->interactable = btnYes->interactable = on; }

Sequence GameAlert::OpenAnim() {
    SwitchButtons(false);
    co_await Dim(mask, container, 0.5f, 0.3f);
    PlayBookSound(kPopUpSound);
    co_await Grow(container, 0.6f);
    SwitchButtons(true);
}

// Closing has no answer of its own: `OnClickClose` passes false, so the callback cannot tell it
// from a no.
Sequence GameAlert::CloseAnim(bool answer) {
    SwitchButtons(false);
    co_await Dismiss(container, 0.6f, mask, 0.3f);
    Owner().Destroy();
    if (callBack) callBack(answer);
}

void CameraPopUp::Describe(Schema<CameraPopUp>& schema) {
    NUVI_FIELDS(schema, mask, container, lights, img, LayerMask);
    NUVI_OPERATIONS(schema, OnClickDownload, OnClickClose);
}

void CameraPopUp::Show() { MakeOnCanvas("colouring/CameraPopUp"); }

void CameraPopUp::saveImageToAblum(const std::string& bytes) {
    Ads::CallHost("saveImage", {Bytes{bytes}, static_cast<int>(bytes.size())});
}

Sequence CameraPopUp::TakePhoto() {
    lights->Owner().SetActive(true);
    co_await EndOfFrame();
    Camera& camera = *Camera::Main();
    // The camera sees the photo's layers for this one shot. No wait lies between the swap and the
    // restore, so the usual layers are back before the sequence next gives way.
    const nuvi::LayerMask usualLayers = std::exchange(camera.layers, LayerMask);
    img->texture = std::make_shared<Texture>(camera.Photograph());
    img->texture->mipmaps = true;
    camera.layers = usualLayers;
    co_await PlayThrough(Tween::DOFade(lights, 0, 0.7f)->SetDelay(0.2f));
    lights->Owner().SetActive(false);
}

void CameraPopUp::OnClickDownload() {
    // Until `TakePhoto` has filled the texture there is nothing to save.
    if (!img->texture) return;
    // Encoded on the first press, and later presses send the same bytes again.
    if (m_bytes.empty()) m_bytes = img->texture->Pixels().EncodePng();
    Ads::SavePicture(m_bytes);
}

Sequence CameraPopUp::OnClickClose() {
    lights->Owner().SetActive(true);  // Clear by now, it only keeps fingers off.
    co_await Seconds(0.5f);
    PlayBookSound(kPopUpSound, 0.2f);
    co_await Dismiss(container, 0.6f, mask, 0.6f);
    Owner().Destroy();
}

namespace Tervan::Framework {

void NativeAlert::Describe(Schema<NativeAlert>& schema) {
    NUVI_FIELDS(schema, block, mask, container, title, info, btn1Text, btn2Text, lines, btn0, btn1, btn2);
    NUVI_OPERATIONS(schema, OnClickButton);
}

Ref<NativeAlert> NativeAlert::Create(const std::string& info, const std::string& title, int btnCount,
                                     std::function<void(int)> callBack) {
    const Ref<NativeAlert> alert = Template("colouring/NativeAlert_Android").Make()->Get<NativeAlert>();
    if (!info.empty()) alert->info->text = info;
    if (!title.empty()) alert->title->text = title;
    alert->_btnCount = btnCount;
    alert->_callback = std::move(callBack);
    return alert;
}

void NativeAlert::SetParent(Ref<Object> parent) {
    // The parent comes first, since the position and scale set below are relative to it.
    Owner().SetParent(parent, Object::Keep::Local);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalScale(1);
}

Sequence NativeAlert::OpenAnim() {
    ++*_Count;
    // Remembers that this dialog raised the count. `OnDestroy` subtracts the flag as 1 or 0, so a
    // dialog destroyed before it opened takes nothing off.
    counted_ = true;
    const bool single = _btnCount == 1;
    btn1Text->text = btn1;
    // A single button uses the second button's object with the text of `btn0`. The first is
    // hidden, and the second moves to x 0 at the first one's height.
    btn2Text->text = single ? btn0 : btn2;
    btn1Text->Owner().SetActive(!single);
    SetActive(lines, !single);
    // The first line is shown for one button too, so it is switched back on after the loop above
    // may have hidden it.
    if (!lines.empty()) lines.front()->SetActive(true);
    if (single) btn2Text->Owner().SetLocalPosition({0, btn1Text->Owner().LocalPosition().y, 0});
    block->SetActive(true);
    co_await Dim(mask, container, 0.7f, 0.25f);
    co_await Grow(container, 0.5f);
    block->SetActive(false);
}

Sequence NativeAlert::OnClickButton(int flag) {
    // Goes up before the first wait, and stays up until the dialog is gone.
    block->SetActive(true);
    co_await Dismiss(container, 0.5f, mask, 0.2f);
    Owner().Destroy();
    if (_callback) _callback(flag);
}

}  // namespace Tervan::Framework
}  // namespace nuvi
