/*
 * Drives the wardrobe as a player does, by choosing a class, paging to an item, then buying or
 * selecting it, and checks what she wears, owns and keeps in memory. The fixture's helpers open
 * and leave the room and page through it, while the tests compare the catalogue, the stores and
 * the textures on the heroine. Selections and purchases are keyed by class and item index, so the
 * order of items in a class matters to every save.
 */
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/slider.h"
#include "services/bridge/ads.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

using namespace wardrobe;
using Catalogue = ChangeItemsScriptable;

class WardrobeTest : public HouseTest {
protected:
    void Open() {
        house::Rooms().EnterWard();
        Play(0.5f);
    }
    void Leave() {
        // Leaving is a routine that runs over several frames, so it is started and then given a
        // second to finish.
        house::Rooms().Start(house::Rooms().ExitWard());
        Play(1);
    }
    // Pages forward until the item is the current one, without playing a frame. The item must
    // exist in the class, since nothing else ends the loop.
    static void Preview(int Class, int item) {
        house::Rooms().ArrSelection(Class);
        while (RoomManager::CurrectAsset != item) house::Rooms().LR(true);
    }
    static auto Garment() { return house::Heroine().Mats.front()->GetTexture(CharacterControll::kWardrobeSlot); }
    /// The textures that she shows: those of her materials, and those of the pieces that hang on her.
    static std::set<std::shared_ptr<Texture>> TexturesOnHer() {
        using Nuvi = CharacterControll;
        CharacterControll& her = house::Heroine();
        std::set<std::shared_ptr<Texture>> textures;
        // Empty slots are skipped, and the set counts a texture once even when several sprites
        // share it.
        const auto add = [&](const std::shared_ptr<Sprite>& sprite) {
            if (sprite) textures.insert(sprite->texture);
        };
        for (const char* slot : {Nuvi::kWardrobeSlot, Nuvi::kFurSlot}) add(her.Mats[Nuvi::kBody]->GetTexture(slot));
        add(her.Mats[Nuvi::kSecondBody]->GetTexture(Nuvi::kFurSlot));
        add(her.Mats[Nuvi::kEyes]->GetTexture("Texture2D_Eye"));
        for (const Ref<SpriteRenderer>& renderer : her.Owner().GetAllInTree<SpriteRenderer>()) add(renderer->sprite);
        return textures;
    }
};

TEST_F(WardrobeTest, AChoiceTakesOffWhatDoesNotGoWithIt) {
    EnterHouse();
    Open();
    // Each string holds the selected item of every class, from kClothes to kCrown, after the
    // choice. For kSpecial, "0100110" means that the second, fifth and sixth classes keep item 1
    // and the other four fall to 0.
    const std::pair<int, std::string> kLeft[]{{kClothes, "1011111"}, {kSpecial, "0100110"}, {kGlasses, "1010111"},
                                              {kHats, "1001110"},    {kEyes, "1111111"},    {kFur, "1111111"},
                                              {kCrown, "1010111"}};
    for (const auto& [chosen, expected] : kLeft) {
        // Every class is put back to item 1 before each case, so a 0 in the result can come only
        // from this choice and not from the one before.
        for (int Class = kClothes; Class <= kCrown; ++Class) Catalogue::Select(RoomId::Wardrobe, Class, 1);
        Saves().SetInt(key::kIsSpecial, 1);
        Preview(chosen, 1);
        house::Rooms().Select();
        std::string left;
        for (int Class = kClothes; Class <= kCrown; ++Class) {
            left += std::to_string(Catalogue::WhatsSelected(RoomId::Wardrobe, Class));
        }
        EXPECT_EQ(left, expected) << chosen;
        // The flag for the special outfit is stored apart from the selection, so the two must
        // agree after each choice.
        EXPECT_EQ(Catalogue::WearsSpecial(), expected[kSpecial] == '1') << chosen;
    }
}

TEST_F(WardrobeTest, OutfitsBoughtWithCoinsFillThePromoSlots) {
    Prefs().SetInt("Coins", 99999);
    EnterHouse();
    Open();
    // Buys the outfits in turn, gives the slots half a second to follow, and returns all 14 as one
    // string of digits.
    const auto slotsAfterBuying = [&](std::initializer_list<int> outfits) {
        for (const int outfit : outfits) {
            Preview(kSpecial, outfit);
            house::Rooms().Buy();
            EXPECT_TRUE(Catalogue::IsBuyed(RoomId::Wardrobe, kSpecial, outfit));
        }
        Play(0.5f);
        std::string slots;
        for (int slot = 0; slot < 14; ++slot) slots += std::to_string(Prefs().GetInt(key::PromoSlot(slot)));
        return slots;
    };
    EXPECT_EQ(slotsAfterBuying({5, 10, 11}), "00000000000000") << "5 costs diamonds";
    // Ten purchases fill ten slots. Slots 1 to 4 and 6 to 9 carry the outfits' own numbers, while
    // 12 and 15 show up at 10 and 13, two places lower, because 10 and 11 fill none.
    EXPECT_EQ(slotsAfterBuying({1, 2, 3, 4, 6, 7, 8, 9, 12, 15}), "01111011111001");
    EXPECT_EQ(Prefs().GetInt(key::kPromoArrowOff), 0);
    slotsAfterBuying({13});
    EXPECT_EQ(Prefs().GetInt(key::kPromoArrowOff), 1);
    EXPECT_EQ(Prefs().GetInt(key::kAllPromosBought), 0);
    // Buying outfit 5 left its slot at 0, so it is filled by hand here. The purchase of 14 is then
    // the last one that the all-bought flag waits for.
    Prefs().SetInt(key::PromoSlot(5), 1);
    slotsAfterBuying({14});
    EXPECT_EQ(Prefs().GetInt(key::kAllPromosBought), 1);
}

// The docs' steps for a new outfit, followed on a save that owns and wears garments of the class: a row at the end of
// the class and its name in every language (the drawing is one that exists, under the new title).
TEST_F(WardrobeTest, AnOutfitAddedAsTheDocsSayIsSoldAndWornAndTheSavedOnesStayWhatTheyWere) {
    constexpr auto kTitle = "Dotty Twirl";
    EnterHouse();
    for (const int item : {2, 4}) Catalogue::BuyIt(RoomId::Wardrobe, kClothes, item);
    Catalogue::Select(RoomId::Wardrobe, kClothes, 4);
    const auto titles = [] {
        std::vector<std::string> names;
        for (const Item& item : Catalogue::ClassOf(RoomId::Wardrobe, kClothes).Items) names.push_back(item.NameOfAsset);
        return names;
    };
    // The titles are copied before the files change, as the measure for the old rows after the
    // restart.
    const std::vector<std::string> before = titles();

    // The new row goes behind the last one of the class, found by the text that follows it. The
    // search text has single braces, but the replacement passes through fmt, where a brace must be
    // doubled to come out as one.
    WriteContent("data/items/wardrobe.yaml",
                 Replaced(ContentText("data/items/wardrobe.yaml"), "pay: 2}\n        NameOfAsset: $title\n",
                          fmt::format("pay: 2}}\n          - {{id: dotty, title: {}, price: 250, pay: 0}}\n"
                                      "        NameOfAsset: $title\n",
                                      kTitle)));
    for (const char* language : {"de", "en", "es", "fr", "it", "pt"}) {
        const std::string file = fmt::format("Languages/local_{}.txt", language);
        WriteContent(file, ContentText(file) + fmt::format("msgid \"{0}\"\nmsgstr \"{0}\"\n\n", kTitle));
    }
    // The restart makes the game read the changed files; the titles below come from that new
    // launch.
    Restart();
    EnterHouse();
    std::vector<std::string> after = titles();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), kTitle);
    // With the new row taken off the end, the rest must equal the old list in the same order, or
    // saved indices would point at other garments.
    after.pop_back();
    EXPECT_EQ(after, before);
    // Items count from 0, so the old size is the index of the added one.
    const int added = static_cast<int>(before.size());
    EXPECT_TRUE(Catalogue::IsBuyed(RoomId::Wardrobe, kClothes, 2) && Catalogue::IsBuyed(RoomId::Wardrobe, kClothes, 4));
    EXPECT_FALSE(Catalogue::IsBuyed(RoomId::Wardrobe, kClothes, added));
    EXPECT_EQ(Catalogue::WhatsSelected(RoomId::Wardrobe, kClothes), 4);

    // Brings the purse to exactly 300, whatever she had, so the price of 250 leaves 50.
    PrefsSave::AdCoins(300 - PrefsSave::Coins());
    Open();
    Preview(kClothes, added);
    house::Rooms().Buy();
    Play(0.5f);
    EXPECT_EQ(PrefsSave::Coins(), 50);
    house::Rooms().Select();
    Leave();
    // A kill gives the game no orderly quit, so the purchase and the choice must already be stored
    // by now.
    KillAndRestart();
    EnterHouse();
    EXPECT_TRUE(Catalogue::IsBuyed(RoomId::Wardrobe, kClothes, added));
    EXPECT_EQ(Catalogue::WhatsSelected(RoomId::Wardrobe, kClothes), added);
}

TEST_F(WardrobeTest, PagingThroughEverythingLeavesNoTextureBehind) {
    Saves().SetInt(key::Selection(RoomId::Wardrobe, "Clothes"), 2);
    EnterHouse();
    Open();
    Preview(kClothes, 2);
    Leave();
    // The baseline is taken after one visit to the wardrobe, so what a single visit leaves loaded
    // is not counted as a leak.
    const int before = Assets::LoadedCount();
    const auto worn = Garment();
    ASSERT_TRUE(worn);

    // Twice: what the first round leaves loaded, the second must not add to.
    std::vector<std::weak_ptr<Texture>> tried;
    for (int round = 0; round < 2; ++round) {
        Open();
        Preview(kEyes, 1);
        Play(0.5f);
        EXPECT_EQ(Garment(), worn) << "trying on eyes leaves her dress on";
        for (int Class = kClothes; Class <= kCrown; ++Class) {
            house::Rooms().ArrSelection(Class);
            for (size_t item = 1; item < Catalogue::ClassOf(RoomId::Wardrobe, Class).Items.size(); ++item) {
                house::Rooms().LR(true);
                Play(0.1f);
                for (const auto& texture : TexturesOnHer()) tried.push_back(texture);
            }
        }
        // Browsing must load something, or the check after leaving would prove nothing.
        EXPECT_GT(Assets::LoadedCount(), before);
        Leave();
        EXPECT_LE(Assets::LoadedCount(), before) << round;
        EXPECT_EQ(Garment(), worn);
    }
    // A picture that she only tried on is gone from memory, also where the catalogue shows the item.
    const auto kept = TexturesOnHer();
    int left = 0;
    // Counts textures that are still alive though she no longer shows them. Those she wears are
    // rightly in memory and are left out.
    for (const std::weak_ptr<Texture>& texture : tried) left += !texture.expired() && !kept.contains(texture.lock());
    EXPECT_EQ(left, 0);
}

TEST_F(WardrobeTest, TheHueOfHerEyesStaysAsSheSetItThroughPreviewsAndQuits) {
    const auto hue = [] { return house::Heroine().Mats[CharacterControll::kEyes]->GetFloat("_Hue"); };
    EnterHouse();
    Open();
    house::Rooms().ArrSelection(kEyes);
    Play(0.5f);
    ASSERT_TRUE(house::Rooms().Slid->Owner().IsActive());
    house::Rooms().Slid->SetValue(0.4f);
    Play(0.2f);
    // An eye colour she has not got is shown as it is, and hers waits.
    Preview(kEyes, 1);
    Play(0.2f);
    // The previewed eyes show hue 0 although the slider was set to 0.4 for her own, which come
    // back once she leaves.
    EXPECT_FLOAT_EQ(hue(), 0);
    Leave();
    EXPECT_FLOAT_EQ(hue(), 0.4f);
    for (const bool kill : {false, true}) {
        kill ? KillAndRestart(60) : Restart(60);
        EnterHouse();
        Play(0.5f);
        EXPECT_FLOAT_EQ(hue(), 0.4f) << kill;
        Open();
        house::Rooms().ArrSelection(kEyes);
        Play(0.5f);
        // The slider has to start from the stored hue too, not only the material on her eyes.
        EXPECT_FLOAT_EQ(house::Rooms().Slid->Value(), 0.4f) << kill;
        Leave();
    }
}

}  // namespace
}  // namespace nuvi
