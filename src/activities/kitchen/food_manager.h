#pragma once

#include "house/items/food_scriptable.h"
#include "platform/core/per_run.h"
#include "platform/scene/template.h"

namespace nuvi {

/// The foods of one supermarket page that may be offered for a video.
struct WhichFoodWw {
    std::vector<int> WVWhichFood;

    static void Describe(Schema<WhichFoodWw>& schema) { NUVI_FIELDS(schema, WVWhichFood); }
};

/// The row of plates on the kitchen table, which are this object's children, and the supermarket.
class FoodManager : public Component {
public:
    /// Empty until the kitchen was first shown.
    static inline Ref<FoodManager> instance;
    /// A page of the supermarket is sliding in.
    static inline PerRun<bool> Moving{false};
    /// The food of the video that was last asked for.
    static inline PerRun<int> WhichFoodNum{-1};
    static void Describe(Schema<FoodManager>& schema);

    Asset<FoodScriptable> FoodCollection;

    // The plates: food_manager.cpp. The first is the video plate, which is never rebuilt.
    Template FoodHold;
    Template Plate;
    Ref<Object> CaseForFood;
    Ref<Object> FoodWatchVideoButton;
    std::vector<Ref<Object>> ArrowsBttns;
    /// Where an eaten food flies to.
    Ref<Object> FoodTransformDestroy;
    float plateSpacing = 2.5f;

    /// Rebuilds the row from the stock.
    void CheckFood();
    void RemoveFood(int id);
    /// Shows the first three plates and hides the others.
    void TryRefresh();
    /// Rotates the plates past the video plate.
    void Arrows(bool right);
    void WatchVideoPlate();
    void GetFoodWW();

    // The supermarket: supermarket.cpp.
    Ref<Object> SuperMark;
    std::vector<Ref<Object>> CasesSuper;
    /// The things on the shelves, by food id, each named "Food" and its id; null for a food on no shelf. Each holds
    /// "Picture", where its purchase starts to fall, "Price", "Coin", "Diamond" and "Offer".
    std::vector<Ref<Object>> ListEditor;
    Template WatchVideoBtn;
    /// By page.
    std::vector<WhichFoodWw> WhichFood;
    Template FallObject;
    Ref<Object> CaseForFalled;
    Ref<Object> ChoiceHolder;
    /// The page shown.
    int CaseFood = 0;

    void EDSuper(bool open);
    void GoToCaseSuper(int page, bool fromLeft);
    void ArrowSuper(bool next);
    void CallGoToCaseSuper(int page) { GoToCaseSuper(page, false); }
    /// Gives way to the page chooser.
    void CloseCaseSuper(int page);
    void BuyFood(int id);
    void WatchVideoFood(int id);
    void WatchVideoFoodReward(int id);
    /// Write the stock's prices and pictures onto the shelves.
    void SetPrices();
    void SetImages();
    /// A designer's aid: every price becomes a fifth.
    void PopraviTanju();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    /// The video plate offers a video only while one is ready, and once the tutorial is over.
    void OfferVideoPlate();
    void CreateFood(int id);
    void AdPlate() { Plate.Make(CaseForFood); }

    Sequence CloseSuper();
    void FindShelves();
    /// Refuses a shelf that sells a food that the foods file lacks.
    void CheckShelf(std::span<const Node> arguments) const;
    void OfferVideos(int page);
    void Deliver(int id);
    void CreateFallObj(int id);

    /// The video badges on the shelves.
    std::vector<Ref<Object>> WVFoods;
};

/// A purchase on its way into the basket, which is its parent.
class FallFood : public Component {
public:
    static void Describe(Schema<FallFood>& schema) { NUVI_FIELDS(schema, speed, scale); }

    /// Its step in a sixtieth of a second.
    float speed = 1;
    float scale = 1;

    void OnLateFrame() override;
};

}  // namespace nuvi
