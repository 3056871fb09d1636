#pragma once

#include "activities/care/card_pager.h"
#include "activities/care/carried_tool.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace nuvi {

class SpriteRenderer;

/// A recipe.
struct Cook {
    /// Paid with a video.
    bool IsWW = false;
    int Price = 0;
    /// The two ingredients and the bowl.
    std::array<Template, 3> Prefabs;
    /// What one cake sells for.
    int HowMuchCollect = 0;

    static void Describe(Schema<Cook>& schema) { NUVI_FIELDS(schema, IsWW, Price, Prefabs, HowMuchCollect); }
};

struct CookingScriptable {
    std::vector<Cook> ListCooking;
    std::vector<Asset<Sprite>> CakeImgs;

    static void Describe(Schema<CookingScriptable>& schema) { NUVI_FIELDS(schema, ListCooking, CakeImgs); }
};

/// A recipe is paid for, poured together and mixed; the cakes wait in the cake shop to be sold.
class CookingManager : public Component {
public:
    static inline Ref<CookingManager> instance;
    static void Describe(Schema<CookingManager>& schema);

    Asset<CookingScriptable> CookingList;
    Ref<Object> ListFood;
    /// Each has a PriceBadge, VideoBadge, OpenMark and TimerBadge.
    std::vector<Ref<Object>> ListOfOptions;
    std::array<Ref<Object>, 3> CaseForChilds;
    /// Handed to each ingredient.
    Ref<Object> bowlZone;
    Ref<Object> pouringPoint;
    Ref<SpriteRenderer> FinalCake;
    Ref<Object> GoToFirst;
    Ref<Object> GoTo;
    Ref<Object> Shop;
    /// Each has a Cake, a CountBadge and a SaleLabel.
    std::vector<Ref<Object>> Cakes;
    Ref<Object> GoToShop;
    /// Opens the next recipe for an hour; it is not there once every recipe is open.
    Ref<Object> FreeHour;

    void Arrows(bool next);
    void SelectCurrect(int recipe);
    /// Sets out the chosen recipe, once it is paid for.
    void ContinueIt();
    /// The mixer is done: the cake comes out and goes to the shop.
    Sequence CreateFinal();
    Sequence EDShop(bool open);
    Sequence SellIt(int recipe);
    void AdTimeCake();
    void AdRoulleteTask();
    void Close();

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    /// The first recipe that is not hers yet.
    std::optional<int> NextToOpen() const;
    Sequence WaitList(bool shown);
    Sequence WaitCheck();
    void CheckCards();
    void CheckCakes();
    void ClearTable();

    CardPager pager_;
    /// For each card, whether it offers its recipe for a video rather than for its price.
    std::vector<bool> videoOffered_;
    int Currect = 0;
    /// Counts the clearings of the table, so that a cake's flight can tell that it was called off.
    int clearings_ = 0;
    Vec3 Pos{0};
};

class DragCooking : public CarriedTool {
public:
    /// Ingredients poured since the recipe was set out.
    static inline PerRun<int> CounterSteps{0};
    static void Describe(Schema<DragCooking>& schema);

    /// Its pour has ended: the other ingredient may go in, or after both the mixer starts.
    void CanGoBack();

private:
    void Work() override;
};

/// The mixing bowl: its mixer's keys bring Nuvi in and the cake out.
class Bowl : public Component {
public:
    static void Describe(Schema<Bowl>& schema);

    void PlayAnim();
    void CreateFinal();
};

}  // namespace nuvi
