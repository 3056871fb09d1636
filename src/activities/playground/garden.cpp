/*
 * Runs the garden from buying seeds to selling the crop. The stored kind and the watering stamp
 * carry a crop between visits, and `OnStart` picks up from them. Within a visit, a tool that
 * arrives moves the crop on: the bag plants, the can starts the wait, the basket gathers.
 * `Harvest` turns the crop into a stored count, which the shop shows and sells. Tutorial hints
 * follow the same steps.
 */
#include "activities/playground/garden.h"

#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/progress_link.h"
#include "house/rooms/room_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/stores.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/bridge/ads.h"
#include "services/bridge/rewards.h"
#include "services/instance.h"
#include "services/prefs_save.h"
#include "services/price_tag.h"
#include "services/saved.h"
#include "services/sound/sounds.h"
#include "services/time/time_stamp.h"

namespace nuvi {
namespace {

constexpr auto kSown = "PlantCurrect";
constexpr auto kTutorialDone = "GardenTutorial";
constexpr TimeStamp kWatered{"Plants"};
constexpr int kGrowSeconds = 600;
constexpr int kSkipPrice = 20;
/// A crop grows in ten minutes: more waiting in the shop than this comes from a damaged store.
constexpr int kMostCrops = 999;
// Steps 1 to 3 are left free for the tools, since `EdElement` adds the tool's index to
// `kHintFirstTool`.
enum : int { kHintSeeds, kHintFirstTool, kHintShop = 4, kHintSell, kHintsOver };

/// How many crops of a kind wait in the shop: each harvest adds one, as a sale empties it.
std::string HarvestKey(int kind) { return "CollectedGarden" + std::to_string(kind); }
int CropsOf(int kind) { return StoredCount(Prefs(), HarvestKey(kind), kMostCrops); }
std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void GardenManager::Describe(Schema<GardenManager>& schema) {
    NUVI_FIELDS(schema, Sprites, SpritesCollection, Prices, ListOfButtons, crops, Slots, sprouts, DragObjects,
                bagPicture, GoTo, harvestPoint);
    NUVI_FIELDS(schema, TimeText, Slid, SkipBttnWW, SkipBttnCoin, PanelBuy, Shop, outsideShop, Arrows, Particle,
                Tutorials);
    NUVI_OPERATIONS(schema, LR, BuyPlant, EdElement, ClickSkip, ClickCoinSkip, EDShop, LRShop, SellIt, Close);
}

// With a kind stored as sown, `OnStart` skips the panel of seeds and, if nothing is watered yet,
// hands over the seed bag.
void GardenManager::CollectTaskPlant() { Prefs().SetInt(kSown, 3); }

void GardenManager::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    video_rewards::Register("GardenSkip", this,
                            [] { return video_rewards::Grant(instance, &GardenManager::CollectSkip); });
}

void GardenManager::OnDestroy() { video_rewards::Withdraw(this); }

void GardenManager::OnStart() {
    CheckShopButton();
    ShowWait(false);
    if (!Prefs().Has(kSown)) {
        GoToTut(kHintSeeds);
        return EDPanelBuy(true);
    }
    WhatIs = StoredIndex(Prefs(), kSown, Sprites.size());
    // Planting itself stores nothing, so a crop that was planted but not watered starts again from
    // the bag.
    if (!kWatered.Read()) return EdElement(kSeedBag);
    SetPlants();
    Start(Grow());
}

void GardenManager::EDPanelBuy(bool open) {
    if (open) pager_.ShowFirst(ListOfButtons);
    PanelBuy->SetActive(open);
    PlaySound(open ? Sound::Open : Sound::Close);
}

void GardenManager::LR(bool next) {
    pager_.Turn(ListOfButtons, next);
    PlaySound(Sound::Arrow);
}

// The coins go first: a refused payment leaves the stored crop and the panel as they were.
// `WhatIs` must be set before `EdElement`, which puts that kind's picture on the bag.
void GardenManager::BuyPlant(int kind) {
    if (!PrefsSave::TrySpendCoins(Prices.at(kind))) return;
    WhatIs = kind;
    Prefs().SetInt(kSown, kind);
    EDPanelBuy(false);
    EdElement(kSeedBag);
    PlaySound(Sound::Coins);
}

void GardenManager::EdElement(int tool) {
    SetActive(DragObjects, false);
    bagPicture->sprite = SpritesCollection.at(WhatIs);
    DragObjects.at(tool)->SetActive(true);
    GoToTut(kHintFirstTool + tool);
}

void GardenManager::SetPlants() {
    // The slots get their picture here, though `GrowAllPlants` is what shows them, so this has to
    // run before `Grow` on a return visit too.
    for (const Ref<Object>& slot : Slots) slot->GetInTree<SpriteRenderer>()->sprite = Sprites.at(WhatIs);
    sprouts->SetActive(true);
}

void GardenManager::SetWater() {
    // Written before `Grow` starts, because the time left is worked out from this stamp.
    kWatered.WriteNow();
    Start(Grow());
}

// Reads the time left afresh from the stamp on each pass, so pauses add no drift. With 125 seconds
// left the slider stands at 2 and the text reads "02m:05s". A skip clears `growing_`, which ends
// the loop without ripening the crop a second time.
Sequence GardenManager::Grow() {
    growing_ = true;
    co_await Seconds(0.5f);
    while (growing_) {
        const double left = kWatered.Remaining(kGrowSeconds);
        if (left <= 0) {
            GrowAllPlants();
            break;
        }
        const int seconds = static_cast<int>(left);
        const int minutes = seconds / 60;
        ShowWait(true);
        Slid->SetValue(static_cast<float>(minutes));
        TimeText->text = TwoDigits(minutes) + "m:" + TwoDigits(seconds % 60) + "s";
        co_await RealSeconds(1.5f);
    }
}

// While the wait shows, one skip button is up: the video's if `IHaveWW` holds, else the coins'.
// `Grow` calls this on each pass, so the buttons swap when that changes.
void GardenManager::ShowWait(bool shown) {
    TimeText->Owner().SetActive(shown);
    Slid->Owner().SetActive(shown);
    SkipBttnWW->SetActive(shown && *Ads::IHaveWW);
    SkipBttnCoin->SetActive(shown && !*Ads::IHaveWW);
}

void GardenManager::ClickSkip() { Ads::ShowVideo("GardenSkip"); }

void GardenManager::ClickCoinSkip() {
    // `growing_` is tested first, so a click after the crop is ripe costs nothing.
    if (!growing_ || !PrefsSave::TrySpendCoins(kSkipPrice)) return;
    CollectSkip();
    PlaySound(Sound::Coins);
}

void GardenManager::CollectSkip() {
    if (!growing_) return;
    // The skip is paid for, so it must outlast this visit.
    kWatered.Write(Time::Now() - std::chrono::seconds(kGrowSeconds));
    GrowAllPlants();
}

// The stamp and the sown kind stay stored until the harvest, so leaving now brings the ripe crop
// back next time.
void GardenManager::GrowAllPlants() {
    growing_ = false;
    EdElement(kBasket);
    ShowWait(false);
    sprouts->SetActive(false);
    SetActive(Slots, true);
}

Sequence GardenManager::Harvest() {
    // All in one step: leaving at any moment neither loses the crop nor gives it twice.
    if (!Prefs().Has(kSown)) co_return;
    Prefs().SetInt(HarvestKey(WhatIs), SaturatingSum(CropsOf(WhatIs), 1));
    kWatered.Delete();
    Prefs().Delete(kSown);
    co_await Seconds(0.8f);
    CheckShopButton();
    for (const Ref<Object>& slot : Slots) {
        tween::Move(slot, harvestPoint->Position(), 0.8f, Ease::InOutCubic);
        tween::Scale(slot, 0.0f, 0.8f, Ease::InOutCubic);
        PlaySound(Sound::Pop);
        co_await Seconds(0.15f);
    }
    // Outlasts the last slot's 0.8-second flight; a reset during it would be overwritten by the
    // tween.
    co_await Seconds(1.85f);
    for (const Ref<Object>& slot : Slots) {
        slot->SetActive(false);
        slot->SetLocalPosition(Vec3{0});
        slot->SetLocalScale(1);
    }
    EDPanelBuy(true);
    SetActive(DragObjects, false);
    GoToTut(Shop.at(0)->ActiveSelf() ? kHintSell : kHintShop);
}

std::vector<int> GardenManager::Harvested() const {
    std::vector<int> kinds;
    for (int kind = 0; kind < std::ssize(Sprites); ++kind) {
        if (CropsOf(kind) > 0) kinds.push_back(kind);
    }
    return kinds;
}

void GardenManager::EDShop(bool open) {
    SetActive(Shop, open);
    SetActive(outsideShop, !open);
    Particle->SetActive(false);
    house::Heroine().SetAnimator(AnimSet::Music);
    house::Rooms().PlaceCharacters(open ? Pose::MusicAndGarden : Pose::OffStage);
    PlaySound(Sound::Click);
    CheckShopButton();
    if (!open) return DisableTutFingers();
    house::Heroine().SetNoneText();
    // `OrderShop` is a place in the list from `Harvested`, not a kind. Back at 0, it can't point
    // past a list that has become shorter.
    OrderShop = 0;
    EnableCurrect();
    GoToTut(kHintSell);
}

void GardenManager::LRShop(bool next) {
    const int count = std::max(static_cast<int>(Harvested().size()), 1);
    // Adding `count` keeps a step back from going below zero: with 3 kinds, 0 back gives (0 + 3 -
    // 1) % 3 = 2. The minimum of 1 avoids dividing by zero when nothing is harvested.
    OrderShop = (OrderShop + count + (next ? 1 : -1)) % count;
    PlaySound(Sound::Arrow);
    EnableCurrect();
}

void GardenManager::EnableCurrect() {
    const std::vector<int> kinds = Harvested();
    SetActive(crops, false);
    Arrows->SetActive(kinds.size() > 1);
    if (kinds.empty()) return;
    const int kind = kinds.at(OrderShop);
    crops.at(kind)->SetActive(true);
    crops[kind]->Find(fmt::format("Sell{}", kind))->Get<PriceTag>()->Price->text = fmt::format("+{}", Sale(kind));
}

// Each crop sells for twice its seed price: 3 crops of a 50-coin seed bring 300.
int GardenManager::Sale(int kind) const { return CropsOf(kind) * 2 * Prices.at(kind); }

void GardenManager::SellIt(int kind) {
    // Kept aside because the tasks are told this number after the store is emptied. `Sale` reads
    // the store as well, so the payment must come before the count is set to 0.
    const int crops = CropsOf(kind);
    if (crops == 0) return;
    PlaySound(Sound::Coins);
    PrefsSave::AdCoins(Sale(kind));
    Prefs().SetInt(HarvestKey(kind), 0);
    OrderShop = 0;
    EnableCurrect();
    Particle->SetActive(false);
    Particle->SetActive(true);
    house::Heroine().PlayAnim(Random::Range(0, 100) >= 50 ? "TaskComplete2" : "TaskComplete", 0);
    Start(CloseShopWhenSoldOut());
    ProgressLink::Get().ReportTask("garden", crops);
    ProgressLink::Get().ReportTask("garden2", crops);
    GoToTut(kHintsOver);
}

Sequence GardenManager::CloseShopWhenSoldOut() {
    // Each sale takes a new number, and only the latest may close the shop. With sales at 0 and 2
    // seconds, the first wakes at 3.5 and does nothing; the second closes at 5.5 if no crop is
    // left.
    const int sale = ++sales_;
    co_await Seconds(3.5f);
    if (sale == sales_ && Harvested().empty() && Shop.at(0)->ActiveSelf()) EDShop(false);
}

void GardenManager::GoToTut(int step) {
    DisableTutFingers();
    if (Prefs().Has(kTutorialDone)) return;
    // A step past the last hint marks the tutorial as done for good; from then on the fingers are
    // only hidden.
    if (step >= std::ssize(Tutorials)) return Prefs().SetInt(kTutorialDone, 1);
    Tutorials[step]->SetActive(true);
}

void TriggerGarden::Describe(Schema<TriggerGarden>& schema) {
    schema.Inherit<CarriedTool>();
    NUVI_FIELDS(schema, What);
    NUVI_OPERATIONS(schema, EdElement);
}

// A tool's arrival is what moves the crop to its next stage, and it needs a living
// `GardenManager`.
void TriggerGarden::Arrive() {
    GardenManager& garden = *GardenManager::instance;
    garden.DisableTutFingers();
    if (What == GardenManager::kSeedBag) garden.SetPlants();
    if (What == GardenManager::kCan) garden.SetWater();
    if (What == GardenManager::kBasket) garden.CollectPlants();
}

void TriggerGarden::Work() { Owner().Get<Animator>()->Restart("Work"); }

}  // namespace nuvi
