/*
 * Keeps the row of plates on the kitchen table in step with the stock, and registers the video
 * rewards that add to it. CheckFood rebuilds the row after a change in stock, Arrows turns it, and
 * OnLateFrame lays the plates out by their order among the children. That order is the only record
 * of a plate's place, and the video plate has to stay first in it.
 */
#include "activities/kitchen/food_manager.h"

#include "activities/kitchen/drag_food.h"
#include "platform/scene/run.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

constexpr auto kVideoPlate = "WW";

}  // namespace

void FoodManager::Describe(Schema<FoodManager>& schema) {
    NUVI_FIELDS(schema, FoodCollection, FoodHold, Plate, CaseForFood, FoodWatchVideoButton, ArrowsBttns,
                FoodTransformDestroy, plateSpacing);
    NUVI_FIELDS(schema, SuperMark, CasesSuper, WatchVideoBtn, WhichFood, FallObject, CaseForFalled, ChoiceHolder);
    NUVI_OPERATIONS(schema, CheckFood, Arrows, WatchVideoPlate);
    NUVI_OPERATIONS(schema, EDSuper, GoToCaseSuper, ArrowSuper, CallGoToCaseSuper, CloseCaseSuper, WatchVideoFood,
                    PopraviTanju);
    schema.Operation<&FoodManager::BuyFood, &FoodManager::CheckShelf>("BuyFood");
}

void FoodManager::OnCreate() {
    if (!instance) instance = this;
    // Only the object that holds `instance` registers the rewards, which are granted through that
    // reference.
    if (instance.Pointer() == this) {
        video_rewards::Register("FoodWV", this, [] { return video_rewards::Grant(instance, &FoodManager::GetFoodWW); });
        video_rewards::Register("WVSuperMarket", this, [] {
            return video_rewards::Grant(instance, &FoodManager::WatchVideoFoodReward, *WhichFoodNum);
        });
    }
    Moving = false;
    // This comes first, since the two calls below write to the shelves that it finds.
    FindShelves();
    SetImages();
    SetPrices();
}

void FoodManager::OnDestroy() { video_rewards::Withdraw(this); }

void FoodManager::OnEnable() {
    OfferVideoPlate();
    FoodCollection->SetCount();
}

void FoodManager::OfferVideoPlate() { FoodWatchVideoButton->SetActive(Ads::IHaveWW && TutorialIsDone()); }

void FoodManager::OnLateFrame() {
    // The first plate stands one spacing left of the middle. With 2.5 the places are -2.5, 0, 2.5,
    // and then 5 for a hidden fourth.
    float place = -1;
    for (const Ref<Object>& plate : CaseForFood->Children()) {
        plate->SetLocalPosition({plateSpacing * place++, 0, 0});
    }
}

void FoodManager::CheckFood() {
    OfferVideoPlate();
    // Goes through a copy, because SetParent changes the list of children during the loop.
    for (const Ref<Object>& plate : std::vector(CaseForFood->Children())) {
        if (plate->name == kVideoPlate) continue;
        // Out of the row at once, or the new plates would count their places behind it.
        plate->SetParent(CaseForFood->Parent());
        plate->Destroy();
    }
    // Starts at 1 for the video plate. With one food in stock it ends at 2, so one empty plate
    // fills the row; with three it ends at 4 and the arrows appear.
    int CountOfPlates = 1;
    for (int id = 0; id < std::ssize(FoodCollection->FoodCollection); ++id) {
        if (FoodCollection->FoodCollection[id].HowMuch <= 0) continue;
        CreateFood(id);
        ++CountOfPlates;
    }
    for (int plate = CountOfPlates; plate < FoodHolder::kPlatesShown; ++plate) AdPlate();
    SetActive(ArrowsBttns, CountOfPlates > FoodHolder::kPlatesShown);
}

void FoodManager::CreateFood(int id) {
    const Food& food = FoodCollection->FoodCollection[id];
    const Ref<Object> plate = FoodHold.Make(CaseForFood);
    plate->name += std::to_string(id);
    plate->Get<FoodHolder>()->SetIt(food.Spritee[Food::kOnPlate], id, food.HowMuch, food.HowMuchAd);
}

void FoodManager::RemoveFood(int id) {
    FoodCollection->RemoveItem(id);
    CheckFood();
}

void FoodManager::TryRefresh() {
    for (int place = 0; place < CaseForFood->ChildCount(); ++place) {
        CaseForFood->Child(place)->SetActive(place < FoodHolder::kPlatesShown);
    }
}

void FoodManager::Arrows(bool right) {
    PlaySound(Sound::Arrow);
    const int last = CaseForFood->ChildCount() - 1;
    if (last < FoodHolder::kPlatesShown) return;
    // Place 0 is left alone. From V A B C, right moves C to place 1 and gives V C A B; left moves
    // A to the end and gives V B C A.
    CaseForFood->Child(right ? last : 1)->SetSiblingIndex(right ? 1 : last);
    TryRefresh();
}

void FoodManager::WatchVideoPlate() {
    // The plate does what it shows: the video while it bears the video's badge, else the shop.
    if (FoodWatchVideoButton->ActiveSelf()) {
        Ads::ShowVideo("FoodWV");
    } else if (TutorialIsDone()) {
        EDSuper(true);
    }
}

void FoodManager::GetFoodWW() {
    FoodCollection->BuyElement(food::RandomGift());
    CheckFood();
}

}  // namespace nuvi
