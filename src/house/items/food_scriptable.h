#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"
#include "services/places.h"

namespace nuvi {

/// Food ids are stated in the foods file and never change, since the save keys hold them. These are the ones that
/// rewards name.
namespace food {
inline constexpr int kJoyPotion = 54;
inline constexpr int kFoodPotion = 55;
inline constexpr int kEnergyPotion = 56;
inline constexpr int kWonderPotion = 57;
/// One of the everyday foods that rewards are made of.
int RandomGift();
}  // namespace food

/// How she takes a food: the values of her parameter "LikeDislike".
enum class FoodTaste { Fine = 0, Yucky = 1, Spicy = 2, Magic = 3, Sour = 5, Favourite = 6 };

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
    FoodTaste Taste = FoodTaste::Fine;
    /// A potion serves the needs it names; every other food serves the food need.
    bool IsPotion = false;
    std::vector<Need> Serves{Need::Food};
};

/// The data asset `foods`: every food by its id, and how many of each the child owns.
struct FoodScriptable {
    std::vector<Food> FoodCollection;

    /// Refuses, with its line, a row that the kitchen cannot use: a duplicate or missing id, a potion that names no
    /// need, an unknown key, or a potion that rewards give by its id that no longer serves its need.
    void ReadFrom(const Node& node, const ReadContext& context);

    /// Reads the stock from the save file.
    void SetCount();
    /// Grants one unit; nothing is paid.
    void BuyElement(int id);
    void RemoveItem(int id);

    /// Null for an id that no food has.
    const Food* Find(int id) const;
    /// The ids of the foods that are not potions, in order.
    std::vector<int> EverydayFoods() const;
};

}  // namespace nuvi
