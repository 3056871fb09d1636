#pragma once

#include "house/rooms/room.h"

namespace nuvi {

class CharacterControll;
class Collect50k;
class FlyElementsControl;
class Image;
class Slider;
class Text;

/// The hub of the house: its rooms, the ways into side scenes and back, and what stands in a room or on Nuvi.
class RoomManager : public Component {
public:
    static constexpr int kOrder = -15;
    static void Describe(Schema<RoomManager>& schema);

    /// Its children each carry a canvas group; the first four are the room buttons.
    Ref<Object> HUD;
    /// The top bar.
    Ref<Object> CaseUp;
    /// A group whose children carry buttons.
    Ref<Object> Hud;
    std::array<Room, kRoomCount> Rooms;
    Ref<CharacterControll> Main;
    /// The pet; empty while none is with her.
    Ref<CharacterControll> MiniChar;
    Ref<Object> ChairForPetInKitchen;
    /// The offers shown while she sleeps, under one parent: without a video, and with one.
    std::vector<Ref<Object>> SleepBtn;
    std::vector<Ref<Object>> GiftsAdsTut;
    Ref<Collect50k> Collect50kPanel;
    Ref<FlyElementsControl> CoinFly;
    /// The eye-hue slider.
    Ref<Slider> Slid;
    /// The last of the four everyday rooms that was shown.
    RoomId SavedLastRoom = RoomId::Living;

    // Switching rooms: room_switching.cpp.
    Room& At(RoomId room) { return Rooms.at(IndexOf(room)); }
    Room& Current();
    /// Every room change goes through here.
    void GoToRoom(RoomId room);
    void DisableRooms();
    /// Reads ahead the pictures of the rooms one tap away, so that a switch shows the new room on its first frame.
    void ReadNeighboursSoon(RoomId room);
    void LoadLastRoom();
    /// The current room's hint lights. While they are on, each that calls for a care follows its need.
    void EDLights(bool on);
    void SleepAdWhenSleep(bool shown);
    /// Nuvi and, if there is one, her pet.
    void PlaceCharacters(Pose heroine, Pose pet);
    void PlaceCharacters(Pose both) { PlaceCharacters(both, both); }

    // Side scenes: side_scenes.cpp. True enters, false leaves.
    void GoToPlayGround(bool enter);
    void GoToPetSelect(bool enter) { Start(WaitGoToPetSelect(enter)); }
    void EnterBirthday();
    void GoToBirthday(bool enter);
    void SetShadowCharacherInBirthday(bool) {}
    void SetShadowCharacherYpos(bool) {}
    void GoToPainting(bool enter);
    void GoToIntro(bool enter);
    void CloseIntro();
    void GoToMakeUp();
    void GoToPromo(bool enter);
    void GoToStickers(bool enter);
    void GoToMiniGame(const std::string& what);
    void GoToScene(const std::string& what);
    /// The welcome gift of coins opens once, after the tutorial.
    void Collect50KPanelED(bool open);
    void CollectVW50kPanel();
    void TutorialGiftAds(bool shown);

    // Room hints and the HUD: room_hints.cpp.
    /// Shows the current room's first hint that is not done.
    void CheckTutorial();
    void SetTutorialFinish(int hint);
    void SetCompleteFingerTutorial() { SetTutorialFinish(1); }
    /// While the tutorial runs, only these children of the HUD show; after it all do.
    void SetHud(const std::vector<int>& WhatToEnable);
    void HUDED();
    void CallHudInteractable(bool interactable);
    void CallCoinFly(int coins);

    // Furniture and outfit: assembly.cpp. `IsFromCode` marks a change that holds whatever outfit is chosen.
    void RefreshAll();
    void RefreshWard();
    void CreateAsset(int Class, int Asset, bool IsFromCode);
    /// Begins to dress her; each piece appears when it has loaded. Of two changes to one place the later stays.
    void CreateWardAsync(int Class, int Asset, bool IsFromCode);
    void ResetWardrobe();
    void RemoveCrownInBathroom() { DestroySomething(wardrobe::kCrown); }
    void DestroySomething(int Class) { CreateWardAsync(Class, 0, true); }
    /// Takes off clothes, special outfit, glasses and hat.
    void Undress();
    /// The clothes have been opened in this run; from then on a special outfit leaves the crown alone.
    static inline PerRun<bool> isCloth{false};

    // Arrange mode: arrange.cpp. Entering and leaving take effect a moment after the press.
    void GoToArrang(bool enter) { GoToArr(enter, false); }
    void GoToArr(bool enter, bool silent);
    void ArrSelection(int Class) { Start(ArrangSelectionAsync(Class)); }
    Sequence ArrangSelectionAsync(int Class);
    /// Shows the state button that fits the previewed item.
    void ButtonStateSet();
    void LR(bool next);
    void Buy() { BuyAsset(false); }
    void BuyVideo();
    void CollectWatchVideoAsset() { BuyAsset(true); }
    /// Owns and chooses the previewed item; nothing happens when it is too dear.
    void BuyAsset(bool nopay);
    void Select();
    void ResetStateButtons(bool interactable) { Current().ResetButtons(interactable); }
    /// Puts the open class away: its items, the hue slider and the mark on its button.
    void CloseClass();
    /// The item panel, shown once a class is open.
    Ref<Object> ChangeItemUI;
    Ref<Text> NameText;
    /// The chosen mark, then the buttons to choose, to buy and to watch a video.
    std::array<Ref<Object>, 4> ButtonsState;
    Ref<Image> ImgSetBuy;
    /// Coins, diamonds.
    std::array<Asset<Sprite>, 2> ImgBuy;
    Ref<Text> PriceCount;
    /// The open class, and its previewed item.
    int CurrectClass = 0;
    static inline PerRun<int> CurrectAsset{0};

    // The wardrobe: wardrobe.cpp.
    /// Goes there and opens arrange mode.
    void EnterWard();
    /// Opens the special outfits at that one.
    void ShowSpecialOutfit(int outfit);
    /// A choice of that wardrobe class takes off what cannot be worn with it, in the stored choices.
    static void ApplyExclusions(int Class);
    /// To the show stage, or back to the sticker album if that sent her here.
    Sequence ExitWard();
    static inline PerRun<bool> WardFromSticker{false};
    /// True brings the small figures out every other time, by chance.
    Sequence MiniCharsGroupRandomED(bool shown);
    void EDElementsforAnimMiniCharsWard(bool shown) { SetActive(ObjectsForEDMiniChars, shown); }
    Ref<Object> MiniCharsGroup;
    /// What stands in the figures' place while they are away.
    std::vector<Ref<Object>> ObjectsForEDMiniChars;

    // Items that are given: grants.cpp.
    /// Any item of the class, even an owned one.
    void CollectRoulleteReward(RoomId room, int Class);
    void CollectChairOnRuoullete(int Class) { CollectRoulleteReward(RoomId::Living, Class); }
    void CollectOutfitDeeplink();

    // On-demand loading: on_demand.cpp. What loads in arrange mode is held until `UnloadAllUnused`.
    Task<Asset<Template>> LoadPrefabAsync(OnDemand<Template> reference);
    Task<Asset<Sprite>> LoadTextureAsync(OnDemand<Sprite> reference);
    void UnloadAllUnused();
    void UnloadPrefabs();
    void UnloadTex();
    void UnloadSprites();
    void UnloadUnusedAssets();
    std::vector<Asset<Sprite>> loadedSprites;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Sequence ReadSideScenesSoon(std::vector<Ref<Object>> rooms, std::vector<std::string> sideScenes);
    SequenceId readingAhead_{};
    void ShowRoom(RoomId room);
    void PlaceInRoom(RoomId room);
    void ShowExtras(RoomId room);
    /// A coins link opens its panel, an outfit link dresses her.
    void ShowLink();
    /// A link that comes while she is in the living room opens there, as soon as the house is free.
    void ShowLinkWhenFree();

    /// Hides the rooms and the HUD behind a fade.
    void TakeStage(Pose heroine, Pose pet);
    /// Unloads a side scene and shows the room that the player left.
    void GiveStageBack(const std::string& sideScene);
    Sequence WaitGoToPetSelect(bool enter);
    Sequence WaitForMini(std::string what);
    /// The game that is opening: the first of two quick taps is the one played.
    std::string launchingGame_;
    Sequence WaitCollect50k();
    void ShowLights();

    void EnterArrang();
    void LeaveArrang();
    void ShowArrangControls(bool arranging);
    void ShowHueSlider(bool shown);
    const Item& Previewed() const;
    /// Moves the camera so that the previewed piece stands whole above the controls.
    void FramePreviewed();

    /// Takes off what is in the way of trying that class on.
    void PrepareTryOn(int Class);
    void ReactToArrow();
    void ReactToPurchase();

    Sequence WaitCollectOutfitDeepLink();
    SequenceId outfitLink_{};
    /// The count of links come by the last room switch, which shows those that wait.
    int linksSeen_ = 0;
    bool lightsOn_ = false;
    void RecordPromoSlot(int outfit);
    Sequence WaitCheckIsBuyedAll();
    void HideSoldOutPromo();
    /// Once, takes over what an earlier version's player owned.
    Sequence OnlyForNuvi2();

    Sequence PutOnTextures(std::string slot, std::vector<Ward> textures);
    Sequence PutOnPiece(Ref<Object> point, OnDemand<Template> piece);
    void PutOnPieces(int Class, const Item& item);

    bool HudOnOf = false;
    bool CheckArrow = false;
    bool leavingWard_ = false;
    /// For each texture slot and create point, the number of the latest change asked for.
    std::map<std::string, int> latestChange_;
    /// The template that each room's create point shows, so that an unchanged room is not built again.
    std::map<const Object*, const Template*> placed_;
    std::vector<Asset<Template>> loadedPrefabs;
    std::vector<Asset<Sprite>> loadedTexs;
};

}  // namespace nuvi
