#include "house/items/food_scriptable.h"

#include "services/saved.h"

namespace nuvi {

int food::RandomGift() { return Random::Range(0, 35); }

namespace {

/// A line of the foods file, in its own words.
struct FoodRow {
    std::optional<int> id;
    Asset<Sprite> picture;
    int price = 0;
    bool diamonds = false;
    int fills = 0;
    FoodTaste taste = FoodTaste::Fine;
    bool potion = false;
    std::vector<Need> serves;

    static void Describe(Schema<FoodRow>& schema) {
        NUVI_FIELDS(schema, id, picture, price, diamonds, fills, taste, potion, serves);
    }
};

Food FoodOf(const Node& node, const FoodRow& row) {
    if (row.potion && row.serves.empty()) node.Fail("a potion names the needs it serves");
    if (!row.potion && !row.serves.empty()) node.Fail("only a potion names what it serves: a food fills the food need");
    Food food{.Spritee = {row.picture, row.picture},
              .Price = row.price,
              .IsDiamond = row.diamonds,
              .HowMuchAd = row.fills,
              .Taste = row.taste,
              .IsPotion = row.potion};
    if (row.potion) food.Serves = row.serves;
    return food;
}

int SavedStock(int id) { return std::max(0, Saves().GetInt(key::Food(id))); }

/// Counts from the save file, since a prize may be granted before the kitchen has read the stock.
void ChangeStock(Food& food, int id, int change) {
    food.HowMuch = std::max(0, SaturatingSum(SavedStock(id), change));
    Saves().SetInt(key::Food(id), food.HowMuch);
}

}  // namespace

void FoodScriptable::ReadFrom(const Node& node, const ReadContext& context) {
    const Node& rows = node.Required("FoodCollection");
    if (!rows.IsList()) rows.Fail("FoodCollection needs a list of foods");
    // The save keys hold the ids, so each is stated, and none may be left out: a gap would shift no id but leave a
    // food that the shops and rewards could draw without a picture.
    std::vector<const Node*> rowOf(rows.Items().size(), nullptr);
    FoodCollection.assign(rows.Items().size(), Food{});
    for (const Node& item : rows.Items()) {
        const FoodRow row = ReadAs<FoodRow>(item, context);
        if (!row.id) item.Fail("a food needs its id, which the save file keeps: the next free one for a new food");
        const int id = *row.id;
        if (id < 0 || id >= std::ssize(rowOf)) {
            item.Fail(fmt::format("id {} leaves a gap: the {} foods have the ids 0 to {}", id, rowOf.size(),
                                  rowOf.size() - 1));
        }
        if (rowOf[id]) item.Fail(fmt::format("id {} is taken by the food at {}", id, rowOf[id]->Where()));
        rowOf[id] = &item;
        FoodCollection[id] = FoodOf(item, row);
    }
    // Rewards give these by their ids.
    for (const auto& [id, need] : {std::pair{food::kJoyPotion, Need::Happiness},
                                   {food::kFoodPotion, Need::Food},
                                   {food::kEnergyPotion, Need::Energy},
                                   {food::kWonderPotion, Need::Hygiene}}) {
        const Food* potion = Find(id);
        if (!potion || !potion->IsPotion || std::ranges::count(potion->Serves, need) == 0) {
            (potion ? *rowOf[id] : rows)
                .Fail(fmt::format("rewards give food {} as the potion for {}: it stays a potion that serves it", id,
                                  kEnumNames<Need>[IndexOf(need)]));
        }
    }
}

void FoodScriptable::SetCount() {
    for (int id = 0; id < std::ssize(FoodCollection); ++id) FoodCollection[id].HowMuch = SavedStock(id);
}

void FoodScriptable::BuyElement(int id) { ChangeStock(FoodCollection.at(id), id, 1); }
void FoodScriptable::RemoveItem(int id) { ChangeStock(FoodCollection.at(id), id, -1); }

const Food* FoodScriptable::Find(int id) const {
    return id >= 0 && id < std::ssize(FoodCollection) ? &FoodCollection[id] : nullptr;
}

std::vector<int> FoodScriptable::EverydayFoods() const {
    std::vector<int> ids;
    for (int id = 0; id < std::ssize(FoodCollection); ++id) {
        if (!FoodCollection[id].IsPotion) ids.push_back(id);
    }
    return ids;
}

}  // namespace nuvi
