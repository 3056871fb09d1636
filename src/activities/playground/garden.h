#pragma once

#include "activities/care/card_pager.h"
#include "activities/care/carried_tool.h"
#include "activities/playground/playground.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace nuvi {

class Slider;
class SpriteRenderer;
class Text;

/// Seeds are bought, sown and watered; ten minutes later the crop is picked, and sold for twice their price.
class GardenManager : public PlayGroundRoom {
public:
    enum : int { kSeedBag, kCan, kBasket };
    static inline Ref<GardenManager> instance;
    static void Describe(Schema<GardenManager>& schema);

    // By seed kind.
    std::vector<Asset<Sprite>> Sprites;
    std::vector<Asset<Sprite>> SpritesCollection;
    std::vector<int> Prices;
    std::vector<Ref<Object>> ListOfButtons;
    /// The crop shop's entries.
    std::vector<Ref<Object>> crops;

    std::vector<Ref<Object>> Slots;
    Ref<Object> sprouts;
    std::vector<Ref<Object>> DragObjects;
    Ref<SpriteRenderer> bagPicture;
    /// The crop shop's button, and the place in the world below it.
    Ref<Object> GoTo;
    Ref<Object> harvestPoint;
    Ref<Text> TimeText;
    Ref<Slider> Slid;
    Ref<Object> SkipBttnWW;
    Ref<Object> SkipBttnCoin;
    Ref<Object> PanelBuy;
    /// What shows in the crop shop, and what shows outside it.
    std::vector<Ref<Object>> Shop;
    std::vector<Ref<Object>> outsideShop;
    Ref<Object> Arrows;
    Ref<Object> Particle;
    std::vector<Ref<Object>> Tutorials;

    void EDPanelBuy(bool open);
    void LR(bool next);
    void BuyPlant(int kind);
    /// Shows this tool alone.
    void EdElement(int tool);
    void SetPlants();
    void SetWater();
    void CollectPlants() { Start(Harvest()); }
    void ClickSkip();
    void ClickCoinSkip();
    void CollectSkip();
    void EDShop(bool open);
    void LRShop(bool next);
    void SellIt(int kind);
    void DisableTutFingers() { SetActive(Tutorials, false); }
    /// Puts seeds in the bed, also while the garden is closed.
    static void CollectTaskPlant();

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    Sequence Grow();
    Sequence Harvest();
    /// What her crops of a kind fetch: twice their seeds' price each.
    int Sale(int kind) const;
    Sequence CloseShopWhenSoldOut();
    void GrowAllPlants();
    void ShowWait(bool shown);
    std::vector<int> Harvested() const;
    void CheckShopButton() { GoTo->SetActive(!Harvested().empty()); }
    void EnableCurrect();
    void GoToTut(int step);

    int WhatIs = 0;
    int OrderShop = 0;
    CardPager pager_;
    bool growing_ = false;
    int sales_ = 0;
};

/// The seed bag, the watering can or the basket.
class TriggerGarden : public CarriedTool {
public:
    static void Describe(Schema<TriggerGarden>& schema);

    int What = GardenManager::kSeedBag;

    /// From the end of its work: puts it away, with its animation, and brings that tool out.
    void EdElement(int tool) { GardenManager::instance->EdElement(tool); }

private:
    void Arrive() override;
    void Work() override;
};

}  // namespace nuvi
