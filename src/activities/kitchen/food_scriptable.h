#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// Food ids: six pages of nine foods, then the potions. They are part of the save keys.
namespace food {
inline constexpr int kPerPage = 9;
enum : int { kFirstPotion = 54, kJoyPotion = kFirstPotion, kFoodPotion, kEnergyPotion, kWonderPotion, kCount };
/// One of the everyday foods that rewards are made of.
int RandomGift();
}  // namespace food

struct Food {
    /// Positions in `Spritee`.
    enum : int { kOnPlate, kInShop };

    /// Units in stock.
    int HowMuch = 0;
    std::array<Asset<Sprite>, 2> Spritee;
    int Price = 0;
    bool IsDiamond = false;
    /// What it adds to the food need.
    int HowMuchAd = 0;

    static void Describe(Schema<Food>& schema) { NUVI_FIELDS(schema, Spritee, Price, IsDiamond, HowMuchAd); }
};

/// The data asset `foods`: every food by its id, and how many of each the child owns.
struct FoodScriptable {
    std::vector<Food> FoodCollection;

    static void Describe(Schema<FoodScriptable>& schema) { NUVI_FIELDS(schema, FoodCollection); }

    /// Reads the stock from the save file.
    void SetCount();
    /// Grants one unit; nothing is paid.
    void BuyElement(int id);
    void RemoveItem(int id);
};

}  // namespace nuvi
