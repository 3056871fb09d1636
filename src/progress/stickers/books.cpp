/*
 * Turns the pages of the album and swaps its two books. PageCurrent says which page lies open,
 * TempCounter which page's slots take cards, and OnLateFrame derives the arrows, the lock and the
 * drawn pages from PageCurrent. Changing books is a chain of timed sequences around the stored
 * kSecondAlbum flag. FirstPage and LastPage read that flag, so the moment at which a step writes
 * it decides which pages later calls touch.
 */
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "progress/stickers/sticker_keys.h"
#include "progress/stickers/sticker_main_manager.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

/// The first album counts as complete with so many of its pages, from the front.
constexpr int kPagesToComplete = 6;
/// The last page that is put away with the first album.
constexpr int kLastWithFirstAlbum = 14;
constexpr float kBookAside = 962;

}  // namespace

// Going back plays the current page away to uncover the one beneath; going forward plays the new
// one in on top. One page moves per call, which suits steps of one; a longer jump needs
// GoToPageDirect.
void StickerMainManager::GoToPage(int page) {
    if (page < PageCurrent) Pages.at(PageCurrent)->Play("Exit");
    if (page > PageCurrent) Pages.at(page)->Play("Enter");
    PageCurrent = page;
}

void StickerMainManager::GoToPageDirect(int page) {
    // For page 3, pages 0 to 2 are set open beneath it and the rest away; page 3 then plays in.
    for (int other = 0; other < std::ssize(Pages); ++other)
        Pages[other]->Play(other < page ? "OneKeyStart" : "OneKeyEnd");
    PageCurrent = page;
    TempCounter = page;
    Pages.at(page)->Play("Enter");
}

void StickerMainManager::PagesLR(bool next) {
    // The clamp spans the pages of both books; the bounds of the current book come from
    // OnLateFrame, which hides previousPage and nextPage at its ends.
    TempCounter = std::clamp(TempCounter + (next ? 1 : -1), 0, static_cast<int>(Pages.size()) - 1);
    GoToPage(TempCounter);
    CheckButtonsOnStart();
    PlaySound(Sound::PageBack);
    PlaySound(Sound::PageForward);
}

void StickerMainManager::CheckButtonsOnStart() {
    // A disabled slot gets no fixed step, so a card cannot be stuck on a page that is out of
    // sight.
    for (int page = 0; page < std::ssize(Pages); ++page) {
        for (const Ref<StickTrigger>& slot : Pages[page]->ListOfStickers) {
            slot->SetEnabled(page == TempCounter);
            slot->Get<Button>()->SetEnabled(page == TempCounter);
        }
    }
}

void StickerMainManager::SetLights(int Page, int Card, bool on) {
    CheckButtonsOnStart();
    Pages.at(Page)->SetLight(on, Card);
}

void StickerMainManager::OnLateFrame() {
    const bool atFirst = PageCurrent <= FirstPage(), atLast = PageCurrent >= LastPage();
    const bool atEndOfFirstAlbum = atLast && !InSecondAlbum();
    previousPage->SetActive(!atFirst);
    nextPage->SetActive(!atLast);
    GoToOldAlbumFromLastPage->SetActive(InSecondAlbum() && (atFirst || atLast));
    GoToOldAlbumFromLastPage->SetLocalPosition((atFirst ? previousPage : nextPage)->LocalPosition());
    GoToNewAlbumFromLastPage->SetActive(atEndOfFirstAlbum && FirstAlbumIsComplete());
    newAlbumLock->SetActive(atEndOfFirstAlbum && !FirstAlbumIsComplete());
    // Pages that lie deep under the open one are not drawn.
    for (int page = 0; page < std::ssize(Pages); ++page)
        Pages[page]->Get<CanvasGroup>()->alpha = page >= PageCurrent - 1;
}

void StickerMainManager::OpenAtFirstPage() {
    // Pending draws go first, so that the pile built next counts them. Both depend on
    // kSecondAlbum, which must be up to date before this call.
    CheckStickersFromLevel();
    CallOnStart();
    secondBinding->SetActive(InSecondAlbum());
    for (const Ref<StickPage>& page : Pages) page->Play("OneKeyEnd");
    Pages.at(FirstPage())->Play("OneKeyStart");
    PageCurrent = FirstPage();
    TempCounter = FirstPage();
    CheckButtonsOnStart();
}

void StickerMainManager::ShowPages(int first, int last, bool shown) {
    for (int page = first; page <= last; ++page) PagesObjects.at(page)->SetActive(shown);
}

void StickerMainManager::SlideBooks(bool toSecond, float seconds) {
    tween::MoveLocal(OldAlbum, Axis::X, toSecond ? -kBookAside : 0, seconds);
    tween::MoveLocal(NewAlbum, Axis::X, toSecond ? 0 : kBookAside, seconds);
}

bool StickerMainManager::FirstAlbumIsComplete() {
    for (int page = 0; page < kPagesToComplete; ++page) {
        if (!StoredFlag(Prefs(), sticker_key::Completed(page))) return false;
    }
    return true;
}

void StickerMainManager::CheckOnStartSticker() {
    if (!FirstAlbumIsComplete()) return log::Debug("The first album is not complete");
    if (!InSecondAlbum()) CallToCloseAlbum();
}

void StickerMainManager::CallToCloseAlbum() {
    // The flag changes before the animation starts, so an album left halfway opens in the second
    // book next time.
    Prefs().SetInt(sticker_key::kSecondAlbum, 1);
    Prefs().SetInt(sticker_key::kSecondAlbumSeen, 1);
    ShowPages(0, kLastWithFirstAlbum, false);
    Start(WaitToCloseAlbum());
}

Sequence StickerMainManager::WaitToCloseAlbum() {
    SetActive(BtnsForED, false);
    // No card may turn a page of a book that is closing.
    Stop(rebuild_);
    CaseFor->DestroyChildren();
    co_await Seconds(1);
    OldAlbum->SetActive(true);
    Anim->Play("NextStrickeClose");
    co_await Seconds(1.1f);
    Arrow->SetActive(true);
}

Sequence StickerMainManager::ArrowSticker() {
    Arrow->SetActive(false);
    NewAlbum->SetActive(true);
    SlideBooks(true, 1);
    co_await Seconds(0.6f);
    Anim->Play("CompleteAlbum 1");
}

Sequence StickerMainManager::OpenNewAlbum() {
    BackArrow->SetActive(false);
    secondBinding->SetActive(true);
    Anim->Play("NextStrickeOpen 1");
    ShowPages(0, LastPage(), true);
    co_await Seconds(1.13f);
    OpenAtFirstPage();
    co_await Seconds(1.1f);
    SetActive(BtnsForED, true);
}

Sequence StickerMainManager::CloseNewAlbum() {
    // Puts the books almost at once where the second lies in the middle, wherever an earlier slide
    // left them.
    SlideBooks(true, 0.01f);
    NewAlbum->SetActive(true);
    Anim->Play("NextStrickeClose 1");
    SetActive(BtnsForED, false);
    Stop(rebuild_);
    CaseFor->DestroyChildren();
    co_await Seconds(1.1f);
    BackArrow->SetActive(true);
}

Sequence StickerMainManager::MoveToOldAlbum() {
    BackArrow->SetActive(false);
    OldAlbum->SetActive(true);
    SlideBooks(false, 1);
    co_await Seconds(0.6f);
    Anim->Play("CompleteAlbum");
    co_await Seconds(1.1f);
    Anim->Play("NextStrickeOpen");
    secondBinding->SetActive(false);
    // Needs the flag still at 1: LastPage then gives the last page of all, so the pages after 14
    // are hidden too. With the flag cleared first it would give 10.
    ShowPages(0, LastPage(), false);
    ShowPages(0, kLastWithFirstAlbum, true);
    // Must come before OpenAtFirstPage, which takes the draw range and the first page from this
    // flag.
    Prefs().SetInt(sticker_key::kSecondAlbum, 0);
    co_await Seconds(1.13f);
    OpenAtFirstPage();
    co_await Seconds(1.1f);
    SetActive(BtnsForED, true);
}

}  // namespace nuvi
