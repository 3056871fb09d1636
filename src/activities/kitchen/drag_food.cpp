/*
 * Lets the child drag a food from its plate to the heroine's mouth, and keeps the plates that
 * carry the foods. A food moves from AtRest to Dragged, then either through Returning back to
 * AtRest, or to Eaten, which it does not leave. Picking it up decides whether she refuses it,
 * dragging steers her gaze and mouth, and letting go feeds her or sends the food back. Eating
 * changes the needs and the stock at once, while the row of plates is rebuilt only when the food's
 * flight ends.
 */
#include "activities/kitchen/drag_food.h"

#include "activities/care/gaze.h"
#include "activities/kitchen/food_manager.h"
#include "house/character/character_controll.h"
#include "house/clouds/clouds_manager.h"
#include "house/control_scripts.h"
#include "house/level/level_manager.h"
#include "house/needs/value_manager.h"
#include "house/tutorial/tutorial_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr int kMouthLayer = 2;
constexpr int kArmsLayer = 3;
constexpr float kNearGaze = 0.5f;
constexpr float kRestScale = 0.6f;
constexpr float kHeldScale = 0.65f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kPotionAmount = 50;
constexpr float kWonderExperience = 20;
/// Lifts a held food over the other plates.
constexpr int kHeldOrder = 10;
const Color kRestingShadow{0, 0, 0, 0.2f};

const Food* FoodOf(int id) { return FoodManager::instance->FoodCollection->Find(id); }

/// Any other id is never eaten.
std::vector<Need> NeedsServedBy(int id) {
    const Food* food = FoodOf(id);
    return food ? food->Serves : std::vector<Need>{};
}

// The match is by object name, so renaming either trigger in the scene would stop her from eating.
bool IsMouth(const Object& object) { return object.name == "EatColl" || object.name == "EatColl2"; }

}  // namespace

void DragFood::Describe(Schema<DragFood>& schema) { NUVI_FIELDS(schema, Shadow); }

// One need below full is enough. An id without a food serves no need, so it is refused as well.
bool DragFood::RulesToCanEat() const {
    return std::ranges::any_of(NeedsServedBy(WhichOne),
                               [](Need need) { return house::Needs().Of(need) < RoomValue::kFull; });
}

void DragFood::OnPointerDown() {
    if (state_ != State::AtRest) return;
    state_ = State::Dragged;
    grab_ = Grab::Of(Owner(), *Camera::Main());
    // GlideBack takes this off again on arrival. An eaten food keeps it, since its plate is
    // destroyed.
    Get<SpriteRenderer>()->order += kHeldOrder;
    CharacterControll& heroine = house::Heroine();
    heroine.StopListen();
    // Decided once for the whole drag: OnPointerUp goes by this answer even if a need has changed
    // meanwhile.
    refused_ = !RulesToCanEat();
    if (refused_) {
        Start(WaitToCallNoEat());
        return;
    }
    heroine.PlayAnim("Eat_Blend", 0, gaze::kLayer);
    heroine.PlayAnim("Empty", 0);
    heroine.PlayAnim("Eat_Start", 0, kMouthLayer);
    // The food exists here, because an unknown id was refused above.
    heroine.Anim->SetInt("LikeDislike", IndexOf(FoodOf(WhichOne)->Taste));
}

Sequence DragFood::WaitToCallNoEat() {
    house::Heroine().PlayAnim("NoEat_Blend", 0, gaze::kLayer);
    // Else the open mouth of her last meal would show until she refuses.
    house::Heroine().PlayAnim("Empty", 0, kMouthLayer);
    co_await Seconds(0.5f);
    house::Heroine().PlayAnim("Empty", 0);
    house::Heroine().PlayAnim("NoEat", 0, kMouthLayer);
}

void DragFood::OnPointerDrag() {
    if (state_ != State::Dragged) return;
    const Vec3 position = grab_.Target(*Camera::Main());
    Owner().SetPosition(position);
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), Vec3{kHeldScale}, 10 * Time::Delta()));
    Shadow->color = Lerp(Shadow->color, Color{0}, 3 * Time::Delta());
    // The food's position is scaled down to a gaze offset: a food at (2, 2) shifts the aim by
    // (0.5, 0.25). The distance from straight ahead then decides in OnFrame whether the mouth
    // opens, and in OnPointerUp whether she eats.
    Distancee = glm::distance(gaze::Aim(gaze::kAhead + Vec2{0.25f, 0.125f} * Vec2{position}), gaze::kAhead);
}

void DragFood::OnTriggerEnter(Ref<Object> other) {
    // There are two mouth triggers, so they are kept in a list: leaving one while still touching
    // the other must not count as leaving the mouth.
    if (state_ == State::Dragged && IsMouth(*other)) mouths_.push_back(other);
}

void DragFood::OnTriggerExit(Ref<Object> other) { std::erase(mouths_, other); }

void DragFood::OnPointerUp() {
    if (state_ != State::Dragged) return;
    // Stops a refusal that is still in its half-second wait, or it would play over the reaction
    // chosen below.
    StopSequences();
    CharacterControll& heroine = house::Heroine();
    if (!refused_ && Distancee < kNearGaze && !mouths_.empty()) {
        EatIt();
        heroine.PlayAnim("EatEnd_Start", 0);
        FlyToMouth();
    } else {
        heroine.PlayAnim(refused_ ? "NoEatReaction" : "CheckIddle", 0);
        state_ = State::Returning;
    }
    // Touches are recorded only during a drag, so the next one has to start with none.
    mouths_.clear();
    for (const int layer : {gaze::kLayer, kMouthLayer, kArmsLayer}) heroine.Anim->SetLayerWeight(layer, 0);
}

void DragFood::OnFrame() {
    // GlideBack may end in AtRest within this frame; the check below then keeps the gaze layers
    // untouched.
    if (state_ == State::Returning) GlideBack();
    if (state_ != State::Dragged) return;
    gaze::Blend(gaze::kLayer, 3);
    gaze::Blend(kMouthLayer, Distancee < kNearGaze ? 3 : -3);
    gaze::Blend(kArmsLayer, 2);
}

void DragFood::GlideBack() {
    const float away = glm::distance(Owner().LocalPosition(), StartPos);
    if (away > 0.1f) {
        // At 40 units a second, a food dropped 10 units away is back in a quarter of a second.
        // OnPointerDown ignores it until it has arrived.
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), StartPos, 40 * Time::Delta()));
        Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), Vec3{kRestScale}, 30 * Time::Delta()));
        if (away < 3) Shadow->color = Lerp(Shadow->color, kRestingShadow, 3 * Time::Delta());
        return;
    }
    // Sets the exact resting values, since the shadow's fade is usually unfinished after so short
    // a way.
    Owner().SetLocalPosition(StartPos);
    Owner().SetLocalScale(kRestScale);
    Shadow->color = kRestingShadow;
    Get<SpriteRenderer>()->order -= kHeldOrder;
    state_ = State::AtRest;
}

void DragFood::EatIt() {
    ValueManager& needs = house::Needs();
    if (TutorialIsDone()) {
        const Food& food = *FoodOf(WhichOne);
        // A potion adds the fixed amount to each need it serves, whatever its own HowMuchAd says.
        const float amount = food.IsPotion ? kPotionAmount : static_cast<float>(HowMuchAd);
        for (const Need need : food.Serves) needs.AddToRoomx(amount, need);
        // A potion for her cleanliness washes the dirt off.
        if (food.IsPotion && std::ranges::count(food.Serves, Need::Hygiene) > 0) {
            needs.SetDirty(false);
            house::Heroine().DirtyTex(Fade::Out);
        }
    } else {
        // During the tutorial any accepted food fills the food need completely and moves on to the
        // next step.
        TutorialManager::GoTo(step::kGoToBathroom);
        needs.AddToRoomx(RoomValue::kFull, Need::Food);
    }
    // Out of the stock in the frame that she eats it, so that a quit or a kill during its flight neither gives the
    // meal twice nor takes it back.
    FoodManager::instance->FoodCollection->RemoveItem(WhichOne);
    house::Heroine().EdLeafs(true);
    // Only switches plates on and off. CheckFood would destroy this plate while its food still has
    // to fly, so that waits for CallRemoveItem.
    FoodManager::instance->TryRefresh();
    house::Clouds().RemoveClouds();
}

void DragFood::FlyToMouth() {
    state_ = State::Eaten;
    tween::Scale(Owner(), 0, kFlightSeconds);
    tween::Move(Owner(), FoodManager::instance->FoodTransformDestroy->Position(), kFlightSeconds).Then([this] {
        CallRemoveItem();
    });
    if (WhichOne == food::kWonderPotion) house::Level().AdLevelFloatDirect(kWonderExperience);
}

void DragFood::CallRemoveItem() const { FoodManager::instance->CheckFood(); }

void FoodHolder::Describe(Schema<FoodHolder>& schema) { NUVI_FIELDS(schema, count, food); }

void FoodHolder::SetIt(Asset<Sprite> picture, int id, int units, int amount) {
    // The plate and its food share the id, which is also the one that EatIt takes out of the
    // stock.
    WhichOne = food->WhichOne = id;
    count->text = std::to_string(units);
    food->Get<SpriteRenderer>()->sprite = std::move(picture);
    food->HowMuchAd = amount == 15 ? 25 : amount;
}

void FoodHolder::OnFrame() {
    const int place = Owner().SiblingIndex();
    if (place >= kPlatesShown) return Owner().SetActive(false);
    // Plates further along grow more slowly. The division is whole: place 0 gives 15, capped to
    // 12, place 1 gives 7, and place 2 gives 5, raised to 6. Growing from 0 to 1 thus takes a
    // twelfth, a seventh and a sixth of a second.
    const auto speed = static_cast<float>(std::clamp(15 / (place + 1), 6, 12));
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), Vec3{1}, speed * Time::Delta()));
}

}  // namespace nuvi
