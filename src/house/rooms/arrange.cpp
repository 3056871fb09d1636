/*
 * Lets the child arrange a room or dress up in the wardrobe: open a class, page through its items,
 * pay for one and choose it. `CurrectClass` and `CurrectAsset` name the previewed item, while the
 * catalogue holds the saved choice and what is owned. Paging changes only what is seen, so
 * `RefreshAll` can take a preview back by building from the saved choices. `EnterArrang` claims
 * the house through `CurrectState`, and `LeaveArrang` releases it.
 */
#include "house/activity_link.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/camera_control.h"
#include "house/rooms/room_manager.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/enum_control.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

using Catalogue = ChangeItemsScriptable;

/// Positions in `ButtonsState`.
enum StateButton { kChosen, kChoose, kBuy, kVideo };

bool InWardrobe() { return PrefsSave::LastRoom == RoomId::Wardrobe; }

// A video is offered only for an item marked `IsWW` while `Ads::IHaveWW` holds: an unowned one at
// 50 that lacks either gets the buy button.
StateButton WayToGet(const Item& item, bool owned) {
    if (owned || item.Price == 0) return kChoose;
    return item.IsWW && Ads::IHaveWW ? kVideo : kBuy;
}

/// What the pieces at those points cover in the world.
Rect AreaOfPieces(const std::vector<Ref<Object>>& points) {
    Rect area = Rect::Nothing();
    for (const Ref<Object>& point : points) {
        for (const Ref<SpriteRenderer>& piece : point->GetAllInTree<SpriteRenderer>()) {
            // Hidden pieces and pieces without a picture do not widen the area.
            if (piece->Owner().IsActive() && piece->sprite) area = area.Unite(piece->WorldBounds());
        }
    }
    return area;
}

bool TryPayFor(const Item& item) {
    return item.IsDiamond ? PrefsSave::TrySpendDiamonds(item.Price) : PrefsSave::TrySpendCoins(item.Price);
}

}  // namespace

void RoomManager::GoToArr(bool enter, bool silent) {
    if (!silent) PlaySound(Sound::Click);
    After(Seconds(0.2f), [this, enter] { enter ? EnterArrang() : LeaveArrang(); });
}

void RoomManager::EnterArrang() {
    EDLights(false);
    // A panel that claimed the house during the wait (the level map does so before it loads) keeps it: arranging
    // under it would leave its controls, and a way into another room, behind when it closes.
    if (!house::IsFree() || !Current().Assets) {
        return log::Debug("No arranging in state {}", IndexOf<EnumControl::What>(EnumControl::CurrectState));
    }
    ShowArrangControls(true);
    // In the wardrobe she stays, since the clothes are tried on her.
    if (!InWardrobe()) PlaceCharacters(Pose::OffStage);
    ControlScripts::instance->CameraControl->MoveUnzoom();
    EnumControl::CurrectState = EnumControl::What::Arrang;
    if (Current().GiftObj) Current().GiftObj->SetActive(false);
}

void RoomManager::LeaveArrang() {
    ShowArrangControls(false);
    CloseClass();
    // Puts back the saved choice where an item was only previewed.
    RefreshAll();
    // The cast needs the rooms' poses to stand in the same order as `RoomId`; the wardrobe has its
    // pose named instead.
    PlaceCharacters(InWardrobe() ? Pose::Wardrobe : static_cast<Pose>(IndexOf<RoomId>(PrefsSave::LastRoom)));
    ControlScripts::instance->CameraControl->MoveZoom();
    EnumControl::CurrectState = EnumControl::What::None;
    CharacterControll::IsInsideBedroom = false;
    EDLights(true);
    UnloadAllUnused();
}

void RoomManager::ShowArrangControls(bool arranging) {
    HUD->SetActive(!arranging);
    SetActive(Current().CanvasRoom, !arranging);
    if (!Current().ArrangCanvas.empty()) Current().ArrangCanvas[0]->SetActive(arranging);
}

void RoomManager::CloseClass() {
    ChangeItemUI->SetActive(false);
    ShowHueSlider(false);
    ResetStateButtons(true);
}

void RoomManager::FramePreviewed() {
    if (InWardrobe()) return;
    // Measures the pieces that stand there now, so the preview must be made before this is called.
    ControlScripts::instance->CameraControl->MoveUnzoomToSee(
        AreaOfPieces(Current().CreatePoint.at(CurrectClass).CreatePoint));
}

void RoomManager::ShowHueSlider(bool shown) {
    if (Slid) Slid->Owner().SetActive(shown);
}

const Item& RoomManager::Previewed() const {
    return Catalogue::ClassOf(PrefsSave::LastRoom, CurrectClass).Items.at(CurrectAsset);
}

Sequence RoomManager::ArrangSelectionAsync(int Class) {
    CurrectClass = Class;
    CurrectAsset = Catalogue::WhatsSelected(PrefsSave::LastRoom, Class);
    NameText->text = TextManager::GetText(Previewed().NameOfAsset);
    Current().MarkOpenClass(Class);
    ChangeItemUI->SetActive(true);
    ButtonStateSet();
    // Takes back an unchosen preview of the class that was open before.
    RefreshAll();
    if (InWardrobe()) {
        PrepareTryOn(Class);
        if (Class != wardrobe::kEyes) ShowHueSlider(false);
        // `true` makes it a try-on, which shows ordinary clothes even while a special outfit is
        // worn.
        CreateAsset(Class, CurrectAsset, true);
    }
    FramePreviewed();
    PlaySound(Sound::Select);
    co_return;
}

void RoomManager::ButtonStateSet() {
    const RoomId room = PrefsSave::LastRoom;
    const Item& item = Previewed();
    // Item 0 of a class counts as bought whatever its price. This must come before the check
    // below.
    Catalogue::BuyIt(room, CurrectClass, 0);
    const bool owned = Catalogue::IsBuyed(room, CurrectClass, CurrectAsset);
    const StateButton state =
        Catalogue::WhatsSelected(room, CurrectClass) == CurrectAsset ? kChosen : WayToGet(item, owned);
    for (int button = kChosen; button <= kVideo; ++button) ButtonsState[button]->SetActive(button == state);
    PriceCount->text = std::to_string(item.Price);
    // The flag is the position: 0 for a price in coins, 1 for one in diamonds.
    ImgSetBuy->sprite = ImgBuy[item.IsDiamond];

    if (!Slid || !InWardrobe() || CurrectClass != wardrobe::kEyes) return;
    // An owned item that is not chosen matches neither case, and the slider stays as it was.
    if (state == kChosen && !item.Hue.empty()) {
        log::Debug("SlidgameObject");
        ShowHueSlider(true);
        Slid->SetValue(item.Hue.front());
    } else if (state != kChosen && !owned) {
        ShowHueSlider(false);
        Slid->SetValue(0);
    }
}

void RoomManager::LR(bool next) {
    const int count = std::ssize(Catalogue::ClassOf(PrefsSave::LastRoom, CurrectClass).Items);
    // Wraps both ways: with 4 items, back from 0 is (0 + 3) % 4 = 3.
    CurrectAsset = (CurrectAsset + (next ? 1 : count - 1)) % count;
    PlaySound(next ? Sound::Open : Sound::Close);
    NameText->text = TextManager::GetText(Previewed().NameOfAsset);
    CreateAsset(CurrectClass, CurrectAsset, true);
    FramePreviewed();
    ButtonStateSet();
    PlaySound(Sound::Arrow);
    if (InWardrobe()) ReactToArrow();
}

void RoomManager::BuyVideo() { Ads::ShowVideo("AssetBuyOnVideo"); }

void RoomManager::BuyAsset(bool nopay) {
    const Item& item = Previewed();
    // A failed payment leaves the item unowned and the saved choice as it was.
    if (!nopay && !TryPayFor(item)) return;
    Catalogue::BuyIt(PrefsSave::LastRoom, CurrectClass, CurrectAsset);
    const bool special = InWardrobe() && CurrectClass == wardrobe::kSpecial;
    // Special outfits got without paying or for coins are recorded; those paid for with diamonds
    // are not.
    if (special && (nopay || !item.IsDiamond)) RecordPromoSlot(CurrectAsset);
    Select();
    PlaySound(Sound::Coins);
    if (InWardrobe()) ReactToPurchase();
    Ads::Flurry2((nopay ? "WV Buy:" : "") + Current().Roomm->name, item.NameOfAsset);
}

void RoomManager::Select() {
    ActivityLink::Get().ChangedWardrobe();
    Catalogue::Select(PrefsSave::LastRoom, CurrectClass, CurrectAsset);
    // Comes after the save, since the chosen button shows only when the saved choice equals the
    // preview.
    ButtonStateSet();
    if (!InWardrobe() || CurrectClass != wardrobe::kEyes) ShowHueSlider(false);
    if (InWardrobe()) ApplyExclusions(CurrectClass);
    PlaySound(Sound::Select);
}

}  // namespace nuvi
