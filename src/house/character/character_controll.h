#pragma once

#include "platform/anim/animator.h"
#include "platform/anim/state_name.h"
#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "platform/tween/tween.h"
#include "services/places.h"

namespace nuvi {

class Collider;
class SkinnedMesh;

/// Where a character stands in one pose slot.
struct RoomCurrect {
    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{1};

    static void Describe(Schema<RoomCurrect>& schema) { NUVI_FIELDS(schema, Position, Rotation, Scale); }
};

/// A data asset: a character's places, by the names of `Pose`.
struct CharacterRoomScriptable {
    std::map<Pose, RoomCurrect> Rooms;

    static void Describe(Schema<CharacterRoomScriptable>& schema) { NUVI_FIELDS(schema, Rooms); }
};

/// One overlay: a picture for each of the two body materials.
struct TextureSet {
    std::array<Asset<Sprite>, 2> TexSet;

    static void Describe(Schema<TextureSet>& schema) { NUVI_FIELDS(schema, TexSet); }
};

enum class Overlay { Plain, Birthday, Dirt, Ice };
enum class Fade { In, Out };

/// Which body parts answer a touch.
enum class Touchable {
    All,
    HeadAndLegs,  ///< the legs always with their first reaction
    Head,
    Nothing,
    HeadOnly,
};

/// Places and animates Nuvi or a pet, chooses her idle from the needs, and changes her looks.
class CharacterControll : public Component {
public:
    enum class Enums { none, Normal, Sad, Kitchen, Wc, Dirty, Teeths, Bedroom };
    enum class Reaction {
        Normal,
        Kitchen,
        Sad,
        Dirty,
        DirtySad,
        Teeth,
        KitchenSleepy,
        DirtySleepy,
        TeethSleepy,
        Sleepy,
        Bed
    };
    /// Positions in `Mats`.
    enum : int { kBody, kSecondBody, kEyes, kTeeth, kWardrobeCopy };

    static constexpr auto kEyesSlot = "eyes";
    static constexpr auto kFurSlot = "Texture2D_Fur";
    static constexpr auto kWardrobeSlot = "Texture2D_Wardrobe";

    /// Nuvi.
    static inline Ref<CharacterControll> instance;
    /// The bed view is open.
    static inline PerRun<bool> IsInsideBedroom{false};
    static inline PerRun<Pose> LastRoomBeforeMap{Pose::Living};
    static inline PerRun<AnimSet> WhichAnimBeforeLevelMap{AnimSet::House};
    /// Her teeth have leftovers on them; and a film.
    static inline PerRun<bool> IsDirtyTeeths{false};
    static inline PerRun<bool> IsDirtyTeeth2{false};
    static void Describe(Schema<CharacterControll>& schema);

    bool IsPet = false;
    Ref<Animator> Anim;
    std::map<AnimSet, Asset<AnimatorController>> AnimControllers;
    Asset<CharacterRoomScriptable> CharCollection;
    std::vector<Ref<SkinnedMesh>> Meshes;
    std::vector<Asset<Material>> Mats;
    /// By `Overlay`.
    std::vector<TextureSet> TexSet;
    std::vector<Ref<Collider>> MakeUpColls;
    /// The touch colliders of her body.
    std::vector<Ref<Object>> Colliders;
    /// The leftovers on her teeth.
    std::vector<Ref<Object>> Leafs;
    std::vector<Ref<Object>> ListOfParticles;
    Ref<Object> MainParent;
    Enums CurrectEnum = Enums::none;
    AnimSet CurrentAnimator = AnimSet::House;

    // Placing and animating: character_controll.cpp.
    /// Puts her in a pose slot (in bed, while she sleeps) and chooses her idle anew.
    void GoToRoom(Pose pose);
    /// A pet keeps its controller.
    void SetAnimator(AnimSet set);
    /// Cross-fades over `fade` of the current state's length, a tenth of that with `Faster`. The state that plays
    /// already goes on, and one that the controller lacks is skipped.
    /// A state that none of her animation sets has is an error that names where it was asked for; one that only her
    /// set of now lacks is left.
    void PlayAnim(const StateName& state, float fade = 0.01f, int layer = 0, int Faster = 0);
    /// For content that calls `PlayAnim`: the state is in one of her sets.
    void CheckState(std::span<const Node> arguments) const;
    bool IsIn(std::initializer_list<std::string_view> states) const;
    bool AnySetHas(std::string_view state, int layer) const;
    void CheckIddleState(int faster);
    void SetIddle(int faster);
    /// The mood that her needs call for while she is awake: the first of hunger, dirt, dirty teeth, sleepiness and
    /// sadness, or else content.
    static Enums MoodOfNeeds();
    void PlayNewReaction(Reaction reaction);
    /// From 0 to `count` - 1, and seldom the same twice.
    int RandomInt(int count);
    void SleepPet();

    void SetLevelMapCharPos() { PlaceWith(Pose::LevelMap, AnimSet::LevelMap); }
    void SetPromoCharPos() { PlaceWith(Pose::Promo, AnimSet::LevelMap); }
    void ResetPromo() { PlaceWith(Pose::Living, AnimSet::House); }
    void ResetCharBeforeCloseMap();
    void ExitBirthday();

    // Switches, mostly for her animation events.
    void EDColl(bool on) { SetActive(Colliders, on); }
    void SetCollidersMakeUp(bool on);
    void SetPunchColliders(Touchable parts);
    /// With 1: she has stood up after a fall.
    void IsUp(int up);
    /// In the bath: lets her play with bubbles of her own while no foam is on her.
    void CheckBubble();
    void ResetNightMare();
    void CallReactionNightMare(int kind);
    void EnableParticle(int index) { ListOfParticles.at(index)->SetActive(true); }
    void DisablePart(int index) { ListOfParticles.at(index)->SetActive(false); }
    void DisableAllPart() { SetActive(ListOfParticles, false); }
    void Toggle();
    void TryListen();
    void StopListen();
    void BigCha(int, int) {}
    void GoToCatchRoom(bool) {}
    void SetLayerOnChar(int) {}
    void CheckShadow() {}

    // Her looks: character_looks.cpp. A pet has none.
    void Set3Tex(Overlay overlay, bool shown);
    void DirtyTex(Fade fade);
    void BirthdayTex(Fade fade) { Set3Tex(Overlay::Birthday, fade == Fade::In); }
    void SetNoneText() { Set3Tex(Overlay::Plain, true); }
    void IceTex(Fade fade);
    void UnfreezeWithoutSound() { Set3Tex(Overlay::Ice, false); }
    /// Fills a texture slot; only the fur takes a second picture.
    void SetTex(const std::string& what, Asset<Sprite> Tex, Asset<Sprite> Tex2 = {});
    void ResetAll();
    /// Puts leftovers and a film on her teeth, or takes them off.
    void EdLeafs(bool dirty);
    /// As the teeth were kept: dirty or not, less what was already cleaned of them.
    void RestoreTeeth();
    void SetDirtyTeeths(bool dirty);
    /// In the teeth scene, pays once for the leftovers (true) and once for the film (false).
    void CollectCoinTeeths(bool leftovers);
    bool CheckIsThereLeafs() const;
    static bool TeethAreSavedDirty();
    /// Her eyes in the hue that she gave their colour, which the slider then shows.
    void LoadHue();
    /// Tints her eyes; `keep` makes it the hue of the colour she has chosen, also for the next launch.
    void HueIt(float hue, bool keep = true);
    void SetHue(float hue, bool keep = true) { HueIt(hue, keep); }
    /// The hole in the living room's floor: 0 closes it.
    void EDHole(int open);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(Pose pose);
    void PlaceWith(Pose pose, AnimSet set);
    /// False when she is in that mood already.
    bool EnterMood(Enums mood, const std::string& state, Reaction reaction, int faster);
    /// A mood's idle, in the sets that have them.
    void PlayIdle(const std::string& state, int faster);
    /// Ends what the state that she is leaving has begun: its sounds, and the hole.
    void Interrupt();
    void SetOverlayStrength(float strength);

    int LastInt = -1;
    bool holeOpen_ = false;
    Tween overlayFade_;
    Tween filmFade_;
};

/// Keeps a shadow on the floor under a character.
class CharacterShadowControl : public Component {
public:
    static void Describe(Schema<CharacterShadowControl>& schema) { NUVI_FIELDS(schema, character); }

    Ref<Object> character;

    void OnStart() override { previousPosition = character->Position(); }
    void OnLateFrame() override;

private:
    Vec3 previousPosition{0};
};

}  // namespace nuvi
