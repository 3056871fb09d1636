/*
 * Moves a card of the pile under the finger and uses it up, either stuck in its slot or paid out
 * as a duplicate. Press and release set Dragged and CanControl, and OnFrame eases the card
 * according to them. The slot, not the card, decides on a hit, by looking during the short pause
 * after a release. Both ends meet in CollectedStick, which has the album rebuild the pile.
 */
#include "progress/stickers/stick_drag.h"

#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/stickers/sticker_keys.h"
#include "progress/stickers/sticker_main_manager.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kCoinsForDuplicate = 3;
constexpr float kDraggedScale = 1.54f;

StickerMainManager& Album() { return *StickerMainManager::instance; }

void UseCopy(int page, int card) {
    const std::string copies = sticker_key::Copies(page, card);
    // The floor at 1 keeps the count from going below zero: 3 becomes 2, while 0 and -4 become 0.
    Prefs().SetInt(copies, std::max(Prefs().GetInt(copies), 1) - 1);
}

/// The album's canvas is an overlay: its world is the screen.
Vec3 Finger() { return {Pointer::Position(), 0}; }

}  // namespace

void StickDrag::Describe(Schema<StickDrag>& schema) { NUVI_FIELDS(schema, Img, ColEnd); }

void StickDrag::SetCard(int whichcard, int countofcard, bool duplicated) {
    Page = whichcard;
    Card = countofcard;
    Duplicated = duplicated;
    CanControl = true;
}

void StickDrag::OnEnable() {
    StartPos = Owner().LocalPosition();
    StartRot = Owner().LocalRotation();
}

void StickDrag::GotoPage() const {
    if (Page != StickerMainManager::PageCurrent) Album().GoToPageDirect(Page);
}

void StickDrag::OnPointerDown() {
    if (!onTop || Collected || Duplicated) return;
    offset = Owner().Position() - Finger();
    Dragged = true;
    Album().SetLights(Page, Card, true);
    GotoPage();
    if (StickerMainManager::IsTutorialSticker) Album().EDAllFingers(false);
}

void StickDrag::OnPointerUp() {
    if (!std::exchange(Dragged, false)) return;
    // Also enables the slots of the card's page: on the press this ran before GotoPage changed
    // TempCounter, so they still followed the page open then.
    Album().SetLights(Page, Card, false);
    // Opens the 0.05 seconds in which WasJustLetGo is true and OnFrame leaves the card where it
    // was dropped.
    CanControl = false;
    After(Seconds(0.05f), [this] {
        CanControl = true;
        if (!Collected && StickerMainManager::IsTutorialSticker) Album().EDAllFingers(true);
    });
}

void StickDrag::OnFrame() {
    if (Collected || Duplicated || !CanControl) return;
    Object& card = Owner();
    const float dt = Time::Delta();
    // Capped at 1 so that a long frame cannot overshoot: rate 10 over 0.02 seconds gives 0.2, over
    // 0.5 seconds 1 instead of 5.
    const auto share = [dt](float rate) { return std::min(rate * dt, 1.0f); };
    if (Dragged) {
        card.SetPosition(Finger() + offset);
    } else {
        card.SetLocalPosition(MoveTowards(card.LocalPosition(), StartPos, 8000 * dt));
    }
    card.SetLocalScale(MoveTowards(card.LocalScale(), Vec3{Dragged ? kDraggedScale : 1}, 10 * dt));
    card.SetLocalRotation(glm::slerp(card.LocalRotation(), Dragged ? Quat{1, 0, 0, 0} : StartRot, share(10)));
    Img->color = Dragged ? Lerp(Img->color, ColEnd, share(30)) : Lerp(Img->color, Color{1, 1, 1, 1}, share(10));
}

void StickDrag::CollectedStick() {
    Owner().SetLocalScale(0);
    Album().Pages.at(Page)->RefreshPage();
    if (!Duplicated) UseCopy(Page, Card);  // A duplicate is used up as it pays.
    // The copy is spent before the rebuild counts copies, or the card would come back.
    Album().CallOnStart();
    Owner().Destroy();
    Album().TutorialSticker();
}

void StickDrag::DuplicateStick(Ref<Object> Where) {
    if (!Duplicated || std::exchange(flying_, true)) return;
    GotoPage();
    tween::Move(Owner(), Where->Position(), 0.5f).Delay(0.3f).Then([this] { StartInScene(CallOnEndMove()); });
    tween::Rotate(Owner(), Vec3{0}, 0.5f).Delay(0.3f);
    tween::Scale(Owner(), 2, 0.9f).Delay(0.3f);
    PlaySound(Sound::StickerDuplicate);
}

Sequence StickDrag::CallOnEndMove() {
    // The move ends 0.8 seconds after the start but the growth would run to 1.2, so the rest of it
    // is cut before the new tweens begin.
    tween::Cancel(Owner());
    tween::MoveLocal(Owner(), Owner().LocalPosition() + Vec3{500, -500, 0}, 1).Delay(1.5f);
    tween::Scale(Owner(), 0, 0.5f).Delay(1.5f).Then([this] { CollectedStick(); });
    // Its coins are hers as they fly, and the copy is spent with them.
    UseCopy(Page, Card);
    StickerMainManager::PayForCard(kCoinsForDuplicate, StickerMainManager::Flight::Now);
    co_await RealSeconds(0.5f);
    Owner().Child(1)->SetActive(true);
    co_await Seconds(1.5f);
    Owner().Child(1)->SetActive(false);
}

}  // namespace nuvi
