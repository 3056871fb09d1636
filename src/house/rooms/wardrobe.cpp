/*
 * Takes the child into the wardrobe and out again, and keeps classes that clash from being worn
 * together. PrepareTryOn changes the pieces on the figure and selects nothing itself, while
 * ApplyExclusions writes the stored choice, so the two have to agree about what clashes. Leaving
 * is a sequence with short waits in it: the room is closed first, the stage comes next, and the
 * sticker album is reopened last if the visit began there.
 */
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

using namespace wardrobe;
using Catalogue = ChangeItemsScriptable;

constexpr float kFiguresSeconds = 12;

/// The classes that cannot be worn with a class. Eyes and fur go with everything.
const std::map<int, std::vector<int>> kExcluded{
    {kClothes, {kSpecial}},        {kSpecial, {kClothes, kGlasses, kHats, kCrown}},
    {kGlasses, {kSpecial, kHats}}, {kHats, {kSpecial, kGlasses, kCrown}},
    {kCrown, {kSpecial, kHats}},
};

int Worn(int Class) { return Catalogue::WhatsSelected(RoomId::Wardrobe, Class); }

// A special outfit is enough by itself; otherwise clothes need glasses or a hat with them. Clothes
// with nothing but a crown do not count.
bool IsFullyDressed() { return Worn(kSpecial) > 0 || (Worn(kClothes) > 0 && (Worn(kGlasses) > 0 || Worn(kHats) > 0)); }

}  // namespace

void RoomManager::EnterWard() {
    GoToRoom(RoomId::Wardrobe);
    HUD->SetActive(false);  // At once: a room button pressed before arrange mode opens would open it in that room.
    GoToArrang(true);
}

void RoomManager::ShowSpecialOutfit(int outfit) {
    if (PrefsSave::LastRoom != RoomId::Wardrobe) return;
    ArrSelection(kSpecial);
    CurrectAsset = outfit - 1;
    LR(true);
}

void RoomManager::PrepareTryOn(int Class) {
    const bool special = Catalogue::WearsSpecial();
    const auto putClothesBack = [this] { CreateWardAsync(kClothes, Worn(kClothes), true); };
    switch (Class) {
        case kClothes:
            isCloth = true;
            PutOnPieces(kSpecial, {});
            if (!special) DestroySomething(kSpecial);
            break;
        case kSpecial:
        case kGlasses:
        case kHats:
            for (const int other : kExcluded.at(Class)) DestroySomething(other);
            // Trying on a special outfit destroys the clothes on the figure, so a change from it
            // to glasses or a hat has to make the chosen clothes again.
            if (Class != kSpecial && !special) putClothesBack();
            break;
        case kCrown:
            if (special) putClothesBack();
            PutOnPieces(kSpecial, {});
            DestroySomething(kHats);
            break;
        default:
            if (!special) PutOnPieces(kSpecial, {});
    }
}

// Each pair in the table stands under both of its classes, so the later choice clears the earlier
// one. Choosing a hat sets the special outfit, glasses and crown to 0, keeps the clothes and
// stores 0 under kIsSpecial. A class without an entry changes nothing, not even that flag.
void RoomManager::ApplyExclusions(int Class) {
    const auto excluded = kExcluded.find(Class);
    if (excluded == kExcluded.end()) return;
    for (const int other : excluded->second) Catalogue::Select(RoomId::Wardrobe, other, 0);
    Saves().SetInt(key::kIsSpecial, Class == kSpecial);
}

void RoomManager::ReactToArrow() {
    Main->PlayAnim(CheckArrow ? "ArrowIddle2" : "ArrowIddle");
    CheckArrow = !CheckArrow;
}

void RoomManager::ReactToPurchase() {
    Main->PlayAnim("Buy_Iddle");
    house::Ui().CreateParticlePotion();
    PlaySound(Sound::ItemBought);
}

Sequence RoomManager::ExitWard() {
    // A second call during the first wait ends here. The flag drops after that wait, so the next
    // visit can be left as well.
    if (std::exchange(leavingWard_, true)) co_return;
    // Read before the room is torn down, so that the later steps go by how things stood when
    // leaving began.
    const bool toAlbum = WardFromSticker;
    GoToArr(false, true);
    ResetWardrobe();
    Current().RoomCaseCanvas->SetActive(false);  // So that no contest opens on the way out.
    co_await Seconds(0.2f);
    leavingWard_ = false;
    if (MiniChar) MiniChar->SetAnimator(AnimSet::House);
    GoToRoom(RoomId::Stage);
    if (IsFullyDressed()) ProgressLink::Get().ReportTask("wardrobeall", 1);
    Main->LoadHue();
    if (!toAlbum) co_return;
    LoadLastRoom();
    co_await Seconds(0.1f);
    GoToStickers(true);
    co_await Seconds(0.2f);
    WardFromSticker = false;
}

Sequence RoomManager::MiniCharsGroupRandomED(bool shown) {
    if (!shown) MiniCharsGroup->SetActive(false);
    // Only an even draw goes on, so the figures appear on about half of the calls.
    if (!shown || Random::Range(0, 1000) % 2 != 0) co_return;
    co_await EndOfFrame();
    // Not during a contest, which hides the wardrobe's canvas, nor on the way out.
    if (PrefsSave::LastRoom != RoomId::Wardrobe || !Current().RoomCaseCanvas->IsActive()) co_return;
    MiniCharsGroup->SetActive(true);
    EDElementsforAnimMiniCharsWard(false);
    Main->PlayAnim("WardrobeMini_Enter");
    co_await RealSeconds(kFiguresSeconds);
    MiniCharsGroup->SetActive(false);
    EDElementsforAnimMiniCharsWard(true);
}

}  // namespace nuvi
