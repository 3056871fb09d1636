#pragma once

#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace nuvi {

class Text;

/// The promo room, with its two offer cards.
class PromoManager : public Component {
public:
    static inline Ref<PromoManager> instance;
    /// The potion or the soap that the video under way is for.
    static inline PerRun<int> PromoCodeReturn{0};
    /// A card was taken in this run: from then on the second card has no buttons.
    static inline PerRun<bool> SecondCardUsed{false};
    static constexpr int kFoodsInPack = 4;
    /// The foods of the pack that the first card shows, by id, drawn as it is shown; a video for the pack pays them.
    static inline PerRun<std::vector<int>> Pack;
    static void Describe(Schema<PromoManager>& schema);

    Ref<Object> CaseFor;
    /// The first and the second cards; the last of each is never drawn. A second card has its coin button at child 3
    /// and its video button at child 4.
    std::vector<Template> Class0, Class2;

    /// With the cards drawn last (true), or with new ones.
    void CreateNewList(bool stored);
    void Close();

    // The goods arrive also when the room has closed.
    static void CollectPromoFood();
    static void CollectPromoPotion(int id);
    static void CollectPromoSoap(int soap);
    /// Their videos pay for the whole run, since the goods do not need the room.
    static void RegisterVideoRewards();

    void OnCreate() override;
    void OnStart() override;

private:
    static void MarkTaken();
    /// Draws the pack's foods, and shows them on a card that has places for them.
    static void DrawPack(Object& card);
    void ShowSecondButtons();

    Ref<Object> Cl2;
};

/// The offer of a card.
class PromoButton : public Component {
public:
    static void Describe(Schema<PromoButton>& schema);

    /// "Food", "Potion" or "Soap".
    std::string What;
    /// The potion's food id, or the soap's number.
    int WhichOne = 0;
    int Price = 0;
    Ref<Text> PriceText;
    std::vector<Ref<Object>> Buttons;
    /// Shown once the card's own offer is hers.
    Ref<Object> Taken;

    void Click(bool watchvideo);
    /// The card's offer is hers: its buttons go and its tick shows.
    void DisableButtons();
    /// The card whose video was asked for last, which its reward marks as taken.
    static inline Ref<PromoButton> watchedFor;

    void OnEnable() override;
};

}  // namespace nuvi
