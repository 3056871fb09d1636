/*
 * Changes Nuvi's looks by writing textures, strengths and hues into her materials, and keeps the
 * state of her teeth and eye colours in the save file. The overlays share one texture slot and one
 * fade, so a new request replaces the one under way. Teeth have two parts, leftovers and film,
 * each with a run-time flag for "still to be paid" and a saved flag for "cleaned". EdLeafs sets
 * both parts at once, RestoreTeeth then takes off what was cleaned earlier, and CollectCoinTeeths
 * turns a run-time flag into a single payment.
 */
#include "house/activity_link.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/slider.h"
#include "services/enum_control.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kOverlaySlot = "Texture2D_IceDirty";
constexpr auto kOverlayStrength = "Vector1_FaceIceDirty";
constexpr auto kDirtyTeethKey = "IsDirtyTeeths";
/// Of dirty teeth, what the vacuum or the brush has cleaned and paid for.
constexpr auto kLeftoversCleanedKey = "TeethLeftoversCleaned";
constexpr auto kFilmCleanedKey = "TeethFilmCleaned";
constexpr float kFullOverlay = 0.8f;
constexpr float kOverlayFadeSeconds = 0.3f;
constexpr float kBrushingSeconds = 2;
// Paid for each part, so leftovers and film together give 50.
constexpr float kHygieneForTeeth = 25;
constexpr int kHoleChild = 4;

std::vector<float>& ChosenEyeHues() { return ChangeItemsScriptable::Chosen(RoomId::Wardrobe, wardrobe::kEyes).Hue; }

/// The hue that she gave an eye colour, in the save file.
std::string KeptHueKey(int eyes) {
    // The key ends in the item's position, Hue2 for the third colour, so reordering the colours
    // would hand kept hues to the wrong ones.
    const ClassOfRoom& colours = ChangeItemsScriptable::ClassOf(RoomId::Wardrobe, wardrobe::kEyes);
    return fmt::format("{}Hue{}", key::Selection(RoomId::Wardrobe, colours.NameOfClass), eyes);
}

/// Each eye colour takes up the hue that she gave it, in the slider's range.
void TakeUpKeptHues() {
    std::vector<Item>& eyes = ChangeItemsScriptable::ClassOf(RoomId::Wardrobe, wardrobe::kEyes).Items;
    for (int item = 0; item < std::ssize(eyes); ++item) {
        const float* kept = Saves().FindAs<float>(KeptHueKey(item));
        // NaN has to be caught here because std::clamp would pass it on, while a kept 1.7 simply
        // becomes 1. A colour without a hue of its own gets none.
        if (kept && !std::isnan(*kept) && !eyes[item].Hue.empty())
            eyes[item].Hue.front() = std::clamp(*kept, 0.0f, 1.0f);
    }
}

}  // namespace

void CharacterControll::Set3Tex(Overlay overlay, bool shown) {
    if (IsPet) return;
    overlayFade_.Cancel();
    const auto& pictures = TexSet.at(IndexOf(overlay)).TexSet;
    // A new picture starts from nothing, but the one already in place goes on from its present
    // strength: shown again at 0.3, it rises from there to 0.8 without a flash.
    if (shown && Mats[kBody]->GetTexture(kOverlaySlot) != pictures[kBody]) SetOverlayStrength(0);
    for (const int body : {kBody, kSecondBody}) Mats[body]->SetTexture(kOverlaySlot, pictures[body]);

    overlayFade_ = tween::Value(Owner(), Mats[kBody]->GetFloat(kOverlayStrength), shown ? kFullOverlay : 0,
                                kOverlayFadeSeconds, [this](float strength) { SetOverlayStrength(strength); });
    // The plain picture goes in only after the fade, or the overlay would vanish at once.
    if (!shown) overlayFade_.Then([this] { Mats[kBody]->SetTexture(kOverlaySlot, TexSet.front().TexSet[kBody]); });
}

void CharacterControll::SetOverlayStrength(float strength) {
    for (const int body : {kBody, kSecondBody}) Mats[body]->SetFloat(kOverlayStrength, strength);
}

void CharacterControll::DirtyTex(Fade fade) {
    // In OtherRoom a request to show dirt becomes a request to hide it.
    Set3Tex(Overlay::Dirt, fade == Fade::In && EnumControl::CurrectState != EnumControl::What::OtherRoom);
}

void CharacterControll::IceTex(Fade fade) {
    if (IsPet) return;
    const bool freezes = fade == Fade::In;
    if (freezes) ValueManager::IsFreezed = true;
    Set3Tex(Overlay::Ice, freezes);
    if (freezes) ActivityLink::Get().MeltFrozen(true);
    PlaySound(freezes ? Sound::Freeze : Sound::Thaw);
}

void CharacterControll::SetTex(const std::string& what, Asset<Sprite> Tex, Asset<Sprite> Tex2) {
    if (what == kEyesSlot) return Mats[kEyes]->SetTexture("Texture2D_Eye", Tex);
    Mats[kBody]->SetTexture(what, Tex);
    if (what == kFurSlot) Mats[kSecondBody]->SetTexture(what, Tex2);
    if (what == kWardrobeSlot) Mats[kWardrobeCopy]->SetTexture("_BaseMap", Tex);
}

void CharacterControll::ResetAll() {
    const auto& [first, second] = TexSet.front().TexSet;
    for (const char* slot : {kEyesSlot, kFurSlot, kWardrobeSlot}) SetTex(slot, first, second);
}

bool CharacterControll::TeethAreSavedDirty() { return StoredFlag(Saves(), kDirtyTeethKey); }

void CharacterControll::EdLeafs(bool dirty) {
    SetActive(Leafs, dirty);
    IsDirtyTeeths = dirty;
    SetDirtyTeeths(dirty);
    // This reads the saved value before it is overwritten below: she reacts only when teeth saved
    // as dirty become clean, and only in the teeth scene.
    if (!dirty && TeethAreSavedDirty() && Scenes::IsLoaded(scene::kTeeths)) PlayAnim("TeethReaction", 0.02f);
    Saves().SetInt(kDirtyTeethKey, dirty);
    // A meal dirties both again, and clean teeth have nothing half done.
    for (const char* cleaned : {kLeftoversCleanedKey, kFilmCleanedKey}) Saves().Delete(cleaned);
}

void CharacterControll::RestoreTeeth() {
    // Both flags are read first because EdLeafs deletes them.
    const bool leftoversCleaned = StoredFlag(Saves(), kLeftoversCleanedKey);
    const bool filmCleaned = StoredFlag(Saves(), kFilmCleanedKey);
    EdLeafs(TeethAreSavedDirty() && !(leftoversCleaned && filmCleaned));
    // EdLeafs has just saved the outcome, so if both parts were cleaned the teeth now count as
    // clean and nothing is left to take off.
    if (!TeethAreSavedDirty()) return;
    // What was cleaned and paid for before the game stopped stays clean, and is not paid again.
    if (leftoversCleaned) {
        SetActive(Leafs, false);
        IsDirtyTeeths = false;
        Saves().SetInt(kLeftoversCleanedKey, 1);
    }
    if (filmCleaned) {
        // EdLeafs has started the film's fade-in, which would otherwise overwrite the 0 set next.
        filmFade_.Cancel();
        Mats[kTeeth]->SetFloat(kOverlayStrength, 0);
        IsDirtyTeeth2 = false;
        Saves().SetInt(kFilmCleanedKey, 1);
    }
}

void CharacterControll::SetDirtyTeeths(bool dirty) {
    if (IsPet) return;
    filmFade_.Cancel();
    const auto setFilm = [this](float strength) { Mats[kTeeth]->SetFloat(kOverlayStrength, strength); };
    if (dirty) {
        IsDirtyTeeth2 = true;
        filmFade_ = tween::Value(Owner(), 0, 1, kOverlayFadeSeconds, setFilm);
    } else {
        // IsDirtyTeeth2 is left set during these two seconds, since CollectCoinTeeths pays at the
        // end only if it finds it set.
        filmFade_ =
            tween::Value(Owner(), Mats[kTeeth]->GetFloat(kOverlayStrength), 0, kBrushingSeconds, setFilm).Then([this] {
                CollectCoinTeeths(false);
            });
    }
}

void CharacterControll::CollectCoinTeeths(bool leftovers) {
    bool& unpaid = leftovers ? *IsDirtyTeeths : *IsDirtyTeeth2;
    // The scene is checked first, so outside it the flag is not used up. The exchange clears the
    // flag, so a second call pays nothing.
    if (!Scenes::IsLoaded(scene::kTeeths) || !std::exchange(unpaid, false)) return;
    Saves().SetInt(leftovers ? kLeftoversCleanedKey : kFilmCleanedKey, 1);
    ActivityLink::Get().PayTeethPart(leftovers);
    house::Needs().AddToRoomx(kHygieneForTeeth, Need::Hygiene);
}

bool CharacterControll::CheckIsThereLeafs() const {
    return std::ranges::any_of(Leafs, [](const Ref<Object>& leaf) { return leaf->IsActive(); });
}

void CharacterControll::LoadHue() {
    // Has to come before the chosen hue is read, or the slider would miss the hue kept from an
    // earlier launch.
    TakeUpKeptHues();
    const float hue = ChosenEyeHues().empty() ? 0 : ChosenEyeHues().front();
    if (const Ref<Slider> slider = house::Rooms().Slid) slider->SetValue(hue);
    HueIt(hue);
}

void CharacterControll::HueIt(float hue, bool keep) {
    Mats[kEyes]->SetFloat("_Hue", hue);
    std::vector<float>& hues = ChosenEyeHues();
    // The tint is applied in any case, but saving is skipped when nothing changed, as when LoadHue
    // passes back the hue it has just read.
    if (!keep || hues.empty() || hues.front() == hue) return;
    hues.front() = hue;
    Saves().SetFloat(KeptHueKey(ChangeItemsScriptable::WhatsSelected(RoomId::Wardrobe, wardrobe::kEyes)), hue);
}

void CharacterControll::EDHole(int open) {
    const Ref<Object> hole =
        house::Rooms().At(RoomId::Living).CreatePoint.at(0).CreatePoint.at(0)->Child(0)->Child(kHoleChild);
    holeOpen_ = open != 0;
    if (holeOpen_) {
        hole->SetActive(true);
        return hole->Get<Animator>()->Rebind();
    }
    hole->Get<Animator>()->Play("Exit");
    // Gives the exit animation 0.4 seconds before the hole is hidden. The object may be gone by
    // then, hence the check.
    After(Seconds(0.4f), [hole] {
        if (hole) hole->SetActive(false);
    });
}

}  // namespace nuvi
