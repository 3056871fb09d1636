/*
 * Runs the supermarket: its sliding pages, its purchases for coins, diamonds or a video, and the
 * icons that fall into the basket. EDSuper opens it on a random page and GoToCaseSuper makes each
 * change of page, with Moving turning away further changes until the slide ends. Both ways of
 * buying meet in Deliver, which adds to the stock, rebuilds the plates and drops an icon.
 * ListEditor links food ids to shelves; FindShelves fills it from the shelves' names before
 * prices, pictures or badges are placed.
 */
#include "activities/kitchen/food_manager.h"

#include <charconv>

#include "house/control_scripts.h"
#include "house/needs/value_manager.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/scene/run.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/sound/sounds.h"

namespace nuvi {
namespace {

/// A shelf is named so and by the id of its food.
constexpr std::string_view kShelfName = "Food";
constexpr float kPageWidth = 1440;
constexpr float kSlideSeconds = 0.4f;
/// So many of a food page's candidates are left without a video badge.
constexpr int kNotOffered = 4;
constexpr int kSupermarketHint = 0;

/// The settings button and the HUD give way to the shop.
void CoverHouse(bool covered) {
    for (const Ref<Button>& button : house::Rooms().CaseUp->Child(0)->GetAllInTree<Button>()) {
        button->interactable = !covered;
    }
    house::Rooms().HUD->SetActive(!covered);
    UIManager::SetModal(covered);
}

}  // namespace

void FoodManager::EDSuper(bool open) {
    PlaySound(Sound::Click);
    if (!open) {
        StartInScene(CloseSuper());
        return;
    }
    // Does not open over another modal panel or while she sleeps.
    if (UIManager::InUI || ValueManager::IsSleeping) return;
    OpenPanel(SuperMark);
    CoverHouse(true);
    // The upper bound is left out, so the last two aisles are never the opening page: eight aisles
    // give 0 to 5.
    CaseFood = Random::Range(0, static_cast<int>(CasesSuper.size()) - 2);
    // CaseFood already equals the page, so GoToCaseSuper finds no page to slide out.
    GoToCaseSuper(CaseFood, false);
}

Sequence FoodManager::CloseSuper() {
    // The shop may be closed in the middle of a slide; with Moving still set, the next opening
    // would show no page.
    Moving = false;
    co_await ClosePanel(SuperMark, Seconds(0.3f));
    CaseForFalled->DestroyChildren();
    CoverHouse(false);
    for (size_t page = 0; page < CasesSuper.size(); ++page) {
        for (const char* key : {"FreeFoodIsInstantiate", "OnWhichFood"}) Prefs().Delete(fmt::format("{}{}", key, page));
    }
}

void FoodManager::GoToCaseSuper(int page, bool fromLeft) {
    if (Moving) return;
    const Ref<Object> entering = CasesSuper.at(page);
    // Has to be worked out before CaseFood and the chooser change below. Nothing slides out when
    // the page is already current or the chooser was showing in its place.
    const Ref<Object> leaving = page != CaseFood && !ChoiceHolder->ActiveSelf() ? CasesSuper[CaseFood] : nullptr;
    Moving = true;
    CaseFood = page;
    ChoiceHolder->SetActive(false);
    for (const Ref<Object>& other : CasesSuper) {
        tween::Cancel(other);
        other->SetActive(other == entering || other == leaving);
    }

    // The two pages move the same way: from the left, one enters from -1440 to 0 while the other
    // leaves from 0 to 1440.
    const float start = fromLeft ? -kPageWidth : kPageWidth;
    entering->SetLocalPosition({start, entering->LocalPosition().y, 0});
    tween::MoveLocal(entering, Axis::X, 0, kSlideSeconds, Ease::OutCubic).Then([] { Moving = false; });
    if (leaving) {
        tween::MoveLocal(leaving, Axis::X, -start, kSlideSeconds, Ease::OutCubic).Then([leaving] {
            leaving->SetActive(false);
        });
    }
    PlaySound(Sound::Open, 0.15f);
    OfferVideos(page);
}

void FoodManager::OfferVideos(int page) {
    // The badges of the page shown before go first, even if no video is ready now and none replace
    // them.
    for (const Ref<Object>& badge : std::exchange(WVFoods, {})) badge->Destroy();
    if (!Ads::IHaveWW) return;
    // An aisle added after the potions' has no video candidates.
    std::vector<int> offered = page < std::ssize(WhichFood) ? WhichFood[page].WVWhichFood : std::vector<int>{};
    // Every potion is offered, and some of a food page.
    const bool potions = !offered.empty() && FoodCollection->FoodCollection.at(offered.front()).IsPotion;
    // Nine candidates leave five on offer, drawn anew each time a page is shown. A food page with
    // four or fewer offers none.
    for (int drawn = 0; !potions && drawn < kNotOffered && !offered.empty(); ++drawn) {
        offered.erase(offered.begin() + Random::Range(0, static_cast<int>(offered.size())));
    }
    for (const int id : offered) {
        const Ref<Object> badge = WVFoods.emplace_back(WatchVideoBtn.Make(ListEditor.at(id)->Find("Offer")));
        badge->Get<Button>()->click.Add(this, [this, id] { WatchVideoFood(id); });
    }
}

void FoodManager::ArrowSuper(bool next) {
    PlaySound(Sound::Arrow);
    const int pages = static_cast<int>(CasesSuper.size());
    // Going back adds pages - 1 so that the remainder never turns negative: with eight pages, back
    // from 0 is 7 % 8 = 7, and on from 7 is 8 % 8 = 0.
    GoToCaseSuper((CaseFood + (next ? 1 : pages - 1)) % pages, next);
}

void FoodManager::CloseCaseSuper(int page) {
    if (Moving) return;
    CasesSuper.at(page)->SetActive(false);
    ChoiceHolder->SetActive(true);
}

void FoodManager::BuyFood(int id) {
    const Food& food = FoodCollection->FoodCollection.at(id);
    // The food is handed over only once the payment has succeeded. An id outside the list throws
    // before anything is spent.
    if (food.IsDiamond ? PrefsSave::TrySpendDiamonds(food.Price) : PrefsSave::TrySpendCoins(food.Price)) Deliver(id);
}

void FoodManager::WatchVideoFood(int id) {
    // Set before the video is asked for, because the reward registered in OnCreate reads the id
    // from here.
    WhichFoodNum = id;
    Ads::ShowVideo("WVSuperMarket");
}

void FoodManager::WatchVideoFoodReward(int id) {
    // Grants nothing for an id that is not in the collection.
    if (FoodCollection->Find(id)) Deliver(id);
}

void FoodManager::Deliver(int id) {
    // The stock has to grow before CheckFood, which builds the plates from it.
    FoodCollection->BuyElement(id);
    CheckFood();
    // A video's reward may come when the shop is closed and the child is in another room.
    if (IsOpen(SuperMark)) CreateFallObj(id);
    PlaySound(Sound::FoodBought);
    if (PrefsSave::LastRoom == RoomId::Kitchen) house::Rooms().SetTutorialFinish(kSupermarketHint);
}

void FoodManager::CreateFallObj(int id) {
    const Ref<Object> icon = FallObject.Make(CaseForFalled);
    // A food on no shelf has no picture to start from, so its icon falls from where the template
    // puts it.
    if (ListEditor.at(id)) icon->SetPosition(ListEditor[id]->Find("Picture")->Position());

    // Every icon comes to rest at the basket's middle, so its picture leans out to make a heap.
    const Ref<Image> picture = icon->GetInTree<Image>();
    // The sine spreads the icons to both sides by their order: the first gets 0, the second about
    // 0.68, which is 81 to the right, and the third about -1, which is 120 to the left. The tilt
    // below follows the same value.
    const float lean = std::sin(2.4f * static_cast<float>(icon->SiblingIndex()));
    picture->sprite = FoodCollection->FoodCollection[id].Spritee[Food::kOnPlate];
    picture->Owner().SetLocalPosition({120 * lean, 0, 0});
    picture->Owner().SetLocalEuler({0, 0, -25 * lean});
}

void FoodManager::SetPrices() {
    for (size_t id = 0; id < ListEditor.size(); ++id) {
        if (!ListEditor[id]) continue;
        const Food& food = FoodCollection->FoodCollection.at(id);
        ListEditor[id]->Find("Price")->Get<Text>()->text = std::to_string(food.Price);
        ListEditor[id]->Find("Coin")->SetActive(!food.IsDiamond);
        ListEditor[id]->Find("Diamond")->SetActive(food.IsDiamond);
    }
}

void FoodManager::SetImages() {
    for (size_t id = 0; id < ListEditor.size(); ++id) {
        if (!ListEditor[id]) continue;
        ListEditor[id]->Find("Picture")->Get<Image>()->sprite =
            FoodCollection->FoodCollection.at(id).Spritee[Food::kInShop];
    }
}

void FoodManager::FindShelves() {
    // Sized by the foods rather than the shelves, so every food id is a valid position, and null
    // marks a food without a shelf.
    ListEditor.assign(FoodCollection->FoodCollection.size(), {});
    for (const Ref<Object>& aisle : CasesSuper) {
        for (const Ref<Object>& shelf : aisle->Children()) {
            int id = -1;
            const std::string_view name = shelf->name;
            if (!name.starts_with(kShelfName)) continue;
            // "Food12" gives 12. Without digits after the word, id stays -1. If two shelves bear
            // the same id, the later one is kept.
            std::from_chars(name.data() + kShelfName.size(), name.data() + name.size(), id);
            if (FoodCollection->Find(id)) ListEditor[id] = shelf;
        }
    }
}

// Paired with BuyFood in Describe, it checks the id given to that operation and reports the range
// that exists.
void FoodManager::CheckShelf(std::span<const Node> arguments) const {
    const Node& id = arguments.front();
    const int foods = static_cast<int>(FoodCollection->FoodCollection.size());
    if (!FoodCollection->Find(id.Int())) {
        id.Fail(
            fmt::format("there is no food {} to sell: the foods file has the ids 0 to {}, and an aisle's first "
                        "and count in the supermarket reach past them",
                        id.Int(), foods - 1));
    }
}

void FoodManager::PopraviTanju() {
    // Whole division drops the remainder: 12 becomes 2, and a price below 5 becomes 0. A second
    // call divides the reduced prices again.
    for (Food& food : FoodCollection->FoodCollection) food.Price /= 5;
    SetPrices();
}

void FallFood::OnLateFrame() {
    // Only the falling ends here; the icon stays in the heap until CloseSuper empties the basket.
    if (glm::length(Owner().LocalPosition()) < 0.1f) return Remove();
    // Scaled by the frame's length, so a speed of 1 moves 1 unit a frame at 60 frames a second and
    // 2 at 30.
    const float step = speed * 60 * Time::Delta();
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), Vec3{0}, step));
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), Vec3{scale}, 1.5f * step));
}

}  // namespace nuvi
