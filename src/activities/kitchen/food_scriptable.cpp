#include "activities/kitchen/food_scriptable.h"

#include "services/saved.h"

namespace nuvi {

int food::RandomGift() { return Random::Range(0, 35); }
namespace {

int SavedStock(int id) { return std::max(0, Saves().GetInt(key::Food(id))); }

/// Counts from the save file, since a prize may be granted before the kitchen has read the stock.
void ChangeStock(Food& food, int id, int change) {
    food.HowMuch = std::max(0, SaturatingSum(SavedStock(id), change));
    Saves().SetInt(key::Food(id), food.HowMuch);
}

}  // namespace

void FoodScriptable::SetCount() {
    for (int id = 0; id < std::ssize(FoodCollection); ++id) FoodCollection[id].HowMuch = SavedStock(id);
}

void FoodScriptable::BuyElement(int id) { ChangeStock(FoodCollection.at(id), id, 1); }
void FoodScriptable::RemoveItem(int id) { ChangeStock(FoodCollection.at(id), id, -1); }

}  // namespace nuvi
