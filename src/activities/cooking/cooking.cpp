/*
 * Runs the cooking scene, from the choice of a recipe to the sale of the cake. SelectCurrect takes
 * coins or a video, and both ways lead to ContinueIt, which lays out the table. The ingredients
 * count themselves in CounterSteps, the last one starts the mixer, and through Bowl the manager's
 * CreateFinal uses up the payment and stores the cake. Payments, cakes and the free hour are in
 * the save store and outlast the scene. ClearTable may cut in at any wait, so CreateFinal compares
 * clearings_ after each.
 */
#include "activities/cooking/cooking.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/instance.h"
#include "services/panel.h"
#include "services/prefs_save.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/sound/sounds.h"
#include "services/time/free_hour.h"

namespace nuvi {
namespace {

// Holds the index of the recipe that is free for now; the key is there only while a free hour is
// recorded.
constexpr auto kFreeRecipe = "TempCookie";
constexpr TimeStamp kFreeSince{"sysStringCooking"};
constexpr int kKitchenHint = 1;
constexpr int kIngredients = 2;
/// A cake takes some seconds to bake: more waiting in the shop than this comes from a damaged store.
constexpr int kMostCakes = 999;

// The flag stands for one cooking paid for and not yet finished, not for a lasting purchase.
std::string PaidKey(int recipe) { return "Cooking" + std::to_string(recipe); }
std::string CakeKey(int recipe) { return "Cake" + std::to_string(recipe); }
bool IsPaid(int recipe) { return StoredFlag(Saves(), PaidKey(recipe)); }
int CakesOf(int recipe) { return StoredCount(Saves(), CakeKey(recipe), kMostCakes); }

// Recipe and start time are deleted together, as one has no meaning without the other.
void EndFreeHour() {
    Saves().Delete(kFreeRecipe);
    kFreeSince.Delete();
}

void ShowBadge(Ref<Object> badge, bool shown, std::string text) {
    badge->SetActive(shown);
    badge->GetInTree<Text>()->text = std::move(text);
}

}  // namespace

void CookingManager::Describe(Schema<CookingManager>& schema) {
    NUVI_FIELDS(schema, CookingList, ListFood, ListOfOptions, CaseForChilds, bowlZone, pouringPoint, FinalCake);
    NUVI_FIELDS(schema, GoToFirst, GoTo, Shop, Cakes, GoToShop, FreeHour);
    NUVI_OPERATIONS(schema, Arrows, SelectCurrect, EDShop, SellIt, AdTimeCake, AdRoulleteTask, Close);
}

void CookingManager::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    // The reward arrives later and carries no recipe; ContinueIt takes it from Currect.
    video_rewards::Register("Cooking", this,
                            [] { return video_rewards::Grant(instance, &CookingManager::ContinueIt); });
}

void CookingManager::OnDestroy() { video_rewards::Withdraw(this); }

void CookingManager::OnStart() {
    RoomManager& rooms = house::Rooms();
    rooms.SetTutorialFinish(kKitchenHint);
    rooms.DisableRooms();
    rooms.HUD->SetActive(false);
    rooms.PlaceCharacters(Pose::Cooking);
    house::Heroine().SetAnimator(AnimSet::Cooking);
    // The cake's place is noted before it first moves, so that ClearTable can put it back.
    Pos = FinalCake->Owner().Position();
    Start(WaitList(true));
    Start(WaitCheck());
}

void CookingManager::Close() {
    Scenes::Unload(scene::kCooking);
    house::Heroine().SetAnimator(AnimSet::House);
    house::Rooms().HUD->SetActive(true);
    house::Rooms().GoToRoom(RoomId::Kitchen);
    PlaySound(Sound::Click);
}

Sequence CookingManager::WaitList(bool shown) {
    if (!shown) {
        if (IsOpen(ListFood)) co_await ClosePanel(ListFood, Seconds(0.3f));
        co_return;
    }
    co_await Seconds(0.3f);
    // Something on the last anchor means that a recipe is laid out, and the list must not open
    // over it. The test follows the wait because the table may have changed meanwhile.
    if (CaseForChilds.back()->ChildCount() > 0) co_return;
    pager_.ShowFirst(ListOfOptions);
    CheckCards();
    OpenPanel(ListFood);
}

void CookingManager::Arrows(bool next) {
    pager_.Turn(ListOfOptions, next);
    CheckCards();
    PlaySound(Sound::Arrow);
}

void CookingManager::CheckCards() {
    // The free hour is offered as long as there is a recipe left unpaid.
    if (FreeHour) FreeHour->SetActive(NextToOpen().has_value());
    // Remembers which cards show a video. Its availability may change between this drawing and a
    // tap, and the tap has to charge what the card showed.
    videoOffered_.assign(ListOfOptions.size(), false);
    for (int recipe = 0; recipe < std::ssize(ListOfOptions); ++recipe) {
        const Cook& cook = CookingList->ListCooking.at(recipe);
        const Object& card = *ListOfOptions[recipe];
        // A recipe with no price is open without a payment on record.
        const bool open = IsPaid(recipe) || cook.Price <= 0;
        // An open recipe never shows a video, and a closed one shows its price only when no video
        // is offered.
        const bool video = !open && cook.IsWW && *Ads::IHaveWW;
        videoOffered_[recipe] = video;
        ShowBadge(card.Find("PriceBadge"), !open && !video, std::to_string(cook.Price));
        card.Find("VideoBadge")->SetActive(video);
        card.Find("OpenMark")->SetActive(open);
        // The time left is shown only on the recipe that the free hour opened; other paid ones
        // have no limit.
        ShowBadge(card.Find("TimerBadge"), open && Saves().GetInt(kFreeRecipe, -1) == recipe,
                  FreeHourLeft(kFreeSince).value_or(""));
    }
}

void CookingManager::SelectCurrect(int recipe) {
    const Cook& cook = CookingList->ListCooking.at(recipe);
    // Set before the video starts, since the reward callback reads it.
    Currect = recipe;
    if (!IsPaid(recipe)) {
        // She pays as the card says: with the video while it shows one, else with the coins of its price.
        if (recipe < std::ssize(videoOffered_) && videoOffered_[recipe]) return Ads::ShowVideo("Cooking");
        // A refused payment leaves the list open and the table as it was.
        if (!PrefsSave::TrySpendCoins(cook.Price)) return;
    }
    ContinueIt();
    house::Heroine().PlayAnim("FoodMixIddle1", 0.1f);
    PlaySound(Sound::Coins);
}

void CookingManager::ContinueIt() {
    // Stored first, so that a cooking broken off can be started again without paying.
    Saves().SetInt(PaidKey(Currect), 1);
    CheckCards();
    Start(WaitList(false));
    // Removes what an earlier recipe left before new things are made on the same anchors.
    ClearTable();
    const Cook& cook = CookingList->ListCooking.at(Currect);
    // Each anchor takes the prefab of the same index, so a recipe needs at least as many prefabs
    // as there are anchors.
    for (size_t i = 0; i < CaseForChilds.size(); ++i) {
        // A prefab without DragCooking is just placed. The others learn here where they are used,
        // as a prefab cannot know the scene's objects.
        if (const auto ingredient = cook.Prefabs[i].Make(CaseForChilds[i])->Get<DragCooking>()) {
            ingredient->zone = bowlZone;
            ingredient->workPoint = pouringPoint;
        }
    }
}

void CookingManager::ClearTable() {
    for (const Ref<Object>& anchor : CaseForChilds) anchor->DestroyChildren();
    // The count is shared by the ingredients; a leftover 1 would start the mixer after the next
    // recipe's first pouring.
    DragCooking::CounterSteps = 0;
    // Tells a CreateFinal that is still waiting that its cake has been taken away.
    ++clearings_;
    Object& cake = FinalCake->Owner();
    // Cancelled before place and size are restored, or a running tween would carry the cake off
    // again.
    tween::Cancel(cake);
    cake.SetActive(false);
    cake.SetPosition(Pos);
    cake.SetLocalScale(1);
}

Sequence CookingManager::CreateFinal() {
    // The payment is used up only now, so that leaving while the mixer runs does not lose it.
    Saves().SetInt(PaidKey(Currect), 0);
    // A free hour gives one cooking: once it is used, the end of the hour must not lock the recipe against a
    // purchase made since.
    if (Saves().GetInt(kFreeRecipe, -1) == Currect) EndFreeHour();
    // Stored before the show begins, so leaving during the animation does not cost the cake.
    Saves().SetInt(CakeKey(Currect), std::min(CakesOf(Currect) + 1, kMostCakes));
    CheckCakes();
    const Ref<Object> cake = FinalCake->Owner();
    FinalCake->sprite = CookingList->CakeImgs.at(Currect);
    cake->SetActive(true);
    house::Heroine().PlayAnim(Random::Range(0, 100) >= 50 ? "FoodMixReaction2" : "FoodMixReaction", 0.02f);

    // If this is 4 and closing the shop clears the table during a wait, the counter reads 5 and
    // the sequence ends, instead of moving a cake that may already be the next one.
    const int clearings = clearings_;
    co_await Seconds(5);
    if (clearings != clearings_) co_return;
    PlaySound(Sound::CakeDone);
    tween::Move(cake, GoToFirst->Position(), 1, Ease::OutQuart);
    tween::Scale(cake, 0.15f, 0.3f, Ease::OutQuart);
    co_await Seconds(1.4f);
    if (clearings != clearings_) co_return;
    tween::Move(cake, GoTo->Position(), 0.4f, Ease::OutQuart);
    // Shrinks to nothing as it reaches its goal; ClearTable gives it back its full size.
    tween::Scale(cake, 0.0f, 0.4f, Ease::OutQuart);
    tween::Punch(GoTo, 1.2f, 0.8f);
    co_await Seconds(0.4f);
    if (clearings != clearings_) co_return;
    PlaySound(Sound::Open);
    // Raises clearings_ as well, which does no harm here since the last comparison is past. The
    // table has to be empty for WaitList to open the list.
    ClearTable();
    co_await WaitList(true);
}

Sequence CookingManager::EDShop(bool open) {
    PlaySound(Sound::Open);
    // Hides labels that earlier sales left behind, both on opening and on closing.
    for (const Ref<Object>& slot : Cakes) slot->Find("SaleLabel")->SetActive(false);
    if (open) {
        co_await Seconds(0.2f);
        CheckCakes();
        OpenPanel(Shop);
    } else {
        // Drops a recipe that was under way, though its payment stays until a cake is made. This
        // has to precede WaitList, which would not open the list over a laid table.
        ClearTable();
        if (!IsOpen(ListFood)) Start(WaitList(true));
        co_await ClosePanel(Shop, Seconds(0.3f));
    }
}

void CookingManager::CheckCakes() {
    for (int recipe = 0; recipe < std::ssize(Cakes); ++recipe) {
        const int count = CakesOf(recipe);
        Cakes[recipe]->Find("Cake")->SetActive(count > 0);
        ShowBadge(Cakes[recipe]->Find("CountBadge"), count > 0, std::to_string(count) + "X");
    }
}

Sequence CookingManager::SellIt(int recipe) {
    // An empty slot sells too, for nothing.
    const int count = CakesOf(recipe);
    // Sells the whole stock of one recipe: three cakes at 20 coins bring 60.
    const int NewValue = count * CookingList->ListCooking.at(recipe).HowMuchCollect;
    // Emptied before the wait below, so a quick second tap finds no cakes and adds nothing.
    Saves().SetInt(CakeKey(recipe), 0);
    PrefsSave::AdCoins(NewValue);
    // Tasks count cakes, not coins.
    ProgressLink::Get().ReportTask("Cooking", count);
    ProgressLink::Get().ReportTask("CookingRoullete", count);
    PlaySound(Sound::Coins);

    const Ref<Object> label = Cakes.at(recipe)->Find("SaleLabel");
    // The last sale moved this label away and shrank it to nothing, so place and size are restored
    // before it is shown again.
    label->SetLocalPosition(Vec3{0});
    label->SetLocalScale(1);
    ShowBadge(label, true, std::to_string(NewValue));
    // The delay keeps the amount readable for a second before it flies off.
    tween::Move(label, GoToShop->Position(), 1, Ease::OutQuart).Delay(1);
    tween::Scale(label, 0.0f, 1, Ease::OutQuart).Delay(1);
    co_await Seconds(0.3f);
    CheckCakes();
}

void CookingManager::AdRoulleteTask() {
    ProgressLink::Get().OpenSpinner(true);
    Start(EDShop(false));
}

std::optional<int> CookingManager::NextToOpen() const {
    // Goes by the order of the list: with recipes 0 and 1 paid and 2 not, it gives 2. With each
    // one paid there is no result.
    int recipe = 0;
    while (recipe < std::ssize(ListOfOptions) && IsPaid(recipe)) ++recipe;
    return recipe < std::ssize(ListOfOptions) ? std::optional{recipe} : std::nullopt;
}

void CookingManager::AdTimeCake() {
    const std::optional<int> next = NextToOpen();
    // With nothing left to open, no free hour is begun.
    if (!next) return;
    const int recipe = *next;
    // The recipe becomes paid like a bought one; the two entries after it are what let WaitCheck
    // take it back.
    Saves().SetInt(PaidKey(recipe), 1);
    Saves().SetInt(kFreeRecipe, recipe);
    kFreeSince.WriteNow();
    CheckCards();
    Start(EDShop(false));
}

Sequence CookingManager::WaitCheck() {
    for (;;) {
        // The first check comes soon after the start, to catch an hour that ran out while the
        // scene was closed. Later ones are about a minute apart, so a free recipe may stay open
        // that much longer.
        co_await Seconds(0.2f);
        if (Saves().Has(kFreeRecipe) && !FreeHourLeft(kFreeSince)) {
            // Locks the recipe while its index can still be read, as EndFreeHour deletes the key.
            Saves().SetInt(PaidKey(Saves().GetInt(kFreeRecipe)), 0);
            EndFreeHour();
        }
        // Redrawn at each round even if nothing ended, to bring the time left up to date.
        CheckCards();
        co_await Seconds(60);
    }
}

void DragCooking::Describe(Schema<DragCooking>& schema) { NUVI_OPERATIONS(schema, CanGoBack); }

void DragCooking::Work() { Owner().Get<Animator>()->Play("Enter"); }

void DragCooking::CanGoBack() {
    // The first of two ingredients makes the count 1 and frees the other to be dragged. The second
    // makes it 2 and starts the mixer, with CanControl left false until a tool is enabled again.
    if (++CounterSteps < kIngredients) {
        CanControl = true;
        return;
    }
    CookingManager::instance->CaseForChilds.back()->Children().back()->Get<Animator>()->Play("Mixer");
}

void Bowl::Describe(Schema<Bowl>& schema) { NUVI_OPERATIONS(schema, PlayAnim, CreateFinal); }

void Bowl::PlayAnim() { house::Heroine().PlayAnim("FoodMixMixer", 0.03f); }

void Bowl::CreateFinal() {
    CookingManager& cooking = *CookingManager::instance;
    // Started as the manager's sequence rather than the bowl's, since it works on the manager's
    // cake and clears the table before it ends.
    cooking.Start(cooking.CreateFinal());
}

}  // namespace nuvi
