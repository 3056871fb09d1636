#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"
#include "services/places.h"

namespace nuvi {

class Image;
class StickDrag;

/// The place of one sticker. Its image is the sticker, and its first child the highlight.
/// While it is enabled, it takes its own card when that is let go nearby.
class StickTrigger : public Component {
public:
    static void Describe(Schema<StickTrigger>& schema) { NUVI_FIELDS(schema, reach); }

    /// How near a card must be, in layout pixels.
    float reach = 230;
    int WhichCard = 0;
    int CountOnCard = 0;

    void Set(int whichCard, int countofcard);
    Asset<Sprite> Picture() const;
    void EDPic(bool shown);
    void SetLight(bool on) { Owner().Child(0)->SetActive(on); }
    /// Does nothing for a card that is used up already.
    void CollectSticker(StickDrag& Drag);
    /// Records the sticker as stuck, and presses it on.
    void Stick();

    void OnFixedStep() override;
};

/// A page of four stickers. Its animator has "Enter" and "Exit", and holds it open in "OneKeyStart" and away in
/// "OneKeyEnd"; an open page covers those before it.
class StickPage : public Component {
public:
    static constexpr int kSlots = 4;
    static void Describe(Schema<StickPage>& schema);

    std::string NameOfSticker;
    int Page = 0;
    std::array<Ref<StickTrigger>, kSlots> ListOfStickers;
    Ref<Object> TryBttn;
    /// The prize: an item of a class of a room.
    RoomId Room = RoomId::Wardrobe;
    int Class = 0;
    int Counter = 0;
    /// Each shows the prize.
    std::vector<Ref<Image>> prizePictures;
    /// Shown when the page is filled.
    Ref<Object> celebration;

    void SetAll(int page);
    void RefreshPage();
    void SetLight(bool on, int slot) { ListOfStickers.at(slot)->SetLight(on); }
    void Play(const std::string& state);
    /// Gives the prize, and shows Nuvi in it.
    void TryAsset();
    void BuyStickerDirectly(int order);
};

}  // namespace nuvi
