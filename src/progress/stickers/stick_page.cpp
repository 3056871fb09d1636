/*
 * Keeps the four slots of an album page, sticks cards into them and gives the page's prize. An
 * enabled slot polls the top card in its fixed step and takes it when page, order and distance
 * fit. Stuck stickers live in the preference store, and RefreshPage reads them back to set the
 * pictures, the prize button and the completed flag. Whoever stores a sticker must therefore
 * refresh the page afterwards.
 */
#include "progress/stickers/stick_page.h"

#include "house/control_scripts.h"
#include "house/items/catalogue.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/stickers/stick_drag.h"
#include "progress/stickers/sticker_keys.h"
#include "progress/stickers/sticker_main_manager.h"
#include "services/bridge/ads.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr int kCoinsForSticking = 1;

}  // namespace

void StickTrigger::Set(int whichCard, int countofcard) {
    WhichCard = whichCard;
    CountOnCard = countofcard;
}

Asset<Sprite> StickTrigger::Picture() const { return Get<Image>()->sprite; }

// Hides by alpha and leaves the sprite in place, so Picture works for an empty slot too.
void StickTrigger::EDPic(bool shown) { Get<Image>()->color = Color{1, 1, 1, shown ? 1.0f : 0.0f}; }

void StickTrigger::OnFixedStep() {
    const Ref<StickDrag> card = StickerMainManager::instance->TopCard();
    if (!card || !card->WasJustLetGo() || card->Page != WhichCard || card->Card != CountOnCard) return;
    // Positions are in screen pixels, so the reach is scaled: 230 at a layout scale of 0.5 is 115.
    if (glm::distance(card->Owner().Position(), Owner().Position()) < reach * Screen::LayoutScale())
        CollectSticker(*card);
}

void StickTrigger::Stick() {
    Prefs().SetInt(sticker_key::Stuck(WhichCard, CountOnCard), 1);
    EDPic(true);
    Owner().SetLocalScale(1.5f);
    tween::Scale(Owner(), 1, 0.5f, Ease::OutBounce);
}

void StickTrigger::CollectSticker(StickDrag& Drag) {
    if (std::exchange(Drag.Collected, true)) return;
    StickerMainManager& album = *StickerMainManager::instance;
    // Spends the copy and starts the rebuild, which waits before it reads the store. Stick below
    // is thus seen by it, and further copies of this sticker come back as duplicates.
    Drag.CollectedStick();
    Stick();
    // CollectedStick refreshed the page before the flag was stored, so this second pass is what
    // notices a fourth sticker. The card's page is the current one, as the press turned to it.
    album.RefreshCurrentPage();
    PlaySound(Sound::StickerStuck);
    // The coin is hers as the sticker is.
    StickerMainManager::PayForCard(kCoinsForSticking, StickerMainManager::Flight::WithPay);
}

void StickPage::Describe(Schema<StickPage>& schema) {
    NUVI_FIELDS(schema, NameOfSticker, Page, ListOfStickers, TryBttn, Room, Class, Counter, prizePictures, celebration);
    NUVI_OPERATIONS(schema, TryAsset, BuyStickerDirectly);
}

void StickPage::SetAll(int page) {
    Page = page;
    for (int order = 0; order < kSlots; ++order) ListOfStickers[order]->Set(page, order);
    for (const Ref<Image>& picture : prizePictures)
        picture->sprite = ChangeItemsScriptable::WhatSprite(Room, Class, Counter);
    RefreshPage();
}

void StickPage::RefreshPage() {
    int HowMuchHave = 0;
    for (int order = 0; order < kSlots; ++order) {
        const bool stuck = StoredFlag(Prefs(), sticker_key::Stuck(Page, order));
        ListOfStickers[order]->EDPic(stuck);
        HowMuchHave += stuck;
    }
    TryBttn->SetActive(HowMuchHave == kSlots);
    // The stored flag keeps the report and the celebration to one time per page.
    if (HowMuchHave < kSlots || StoredFlag(Prefs(), sticker_key::Completed(Page))) return;
    StickerMainManager::Report("CollectPicture");
    Prefs().SetInt(sticker_key::Completed(Page), 1);
    PlaySound(Sound::PageRefresh);
    // Off and on again, so that it starts afresh even if it was active.
    celebration->SetActive(false);
    celebration->SetActive(true);
}

void StickPage::Play(const std::string& state) { Get<Animator>()->Play(state); }

void StickPage::TryAsset() {
    StickerMainManager& album = *StickerMainManager::instance;
    // Exit, called below, leads to this being set, so a further press while the album fades does
    // nothing.
    if (album.IsLeaving()) return;
    RoomManager::WardFromSticker = true;
    ChangeItemsScriptable::BuyIt(Room, Class, Counter);
    ChangeItemsScriptable::Select(Room, Class, Counter);
    if (Room == RoomId::Wardrobe) RoomManager::ApplyExclusions(Class);
    album.Exit();
    // The album gives the house back only as it fades; trying on begins at once, and as the wardrobe's door does it,
    // with no room button to reach before the wardrobe's arrange mode opens.
    UIManager::SetModal(false);
    RoomManager& rooms = house::Rooms();
    rooms.EnterWard();
    rooms.ArrSelection(Class);
    StickerMainManager::Report(fmt::format("TryAsset{}", Page));
    PlaySound(Sound::PageTry);
}

void StickPage::BuyStickerDirectly(int order) {
    if (StoredFlag(Prefs(), sticker_key::Stuck(Page, order))) return;
    StickerMainManager::SetPageAndOrderInt(Page, order);
    StickerMainManager::instance->StickerDirectlyBuyED(true);
}

}  // namespace nuvi
