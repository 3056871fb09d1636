/*
 * Lets a bubble judge its neighbours, swell and shrink, and, as a pressed destroyer, clear what it
 * touches. The manager singleton supplies pictures, replacements and move counting, so it must be
 * set before a plain bubble is highlighted or a destroyer is pressed. DestoyerCollection arms the
 * bubble; from then on the collision callbacks do the work until its object is gone.
 */
#include "minigames/bubbles/bubble_control.h"

#include "minigames/bubbles/zuraza_zozir_manager.h"
#include "platform/physics/colliders.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {
namespace {

constexpr float kRestScale = 0.38f;
constexpr float kChosenScale = 0.45f;
constexpr int kChosenOrder = 2;
constexpr float kLinkDistance = 0.85f;
constexpr float kArmedSeconds = 0.15f;

}  // namespace

void BubbleControl::Describe(Schema<BubbleControl>& schema) {
    NUVI_FIELDS(schema, What, IsDestoyer, IsColorSelector, HaveNumb);
}

bool BubbleControl::Links(const BubbleControl& other) const {
    return glm::distance(Vec2{Owner().LocalPosition()}, Vec2{other.Owner().LocalPosition()}) < kLinkDistance;
}

void BubbleControl::Highlight(bool on) {
    // Old scale over new keeps the collider's size in the heap: 0.38 / 0.45 is about 0.844, and
    // 0.45 * 0.844 gives 0.38 again. Repeating the same state gives a ratio of 1.
    const float before = Owner().LocalScale().x;
    Owner().SetLocalScale(on ? kChosenScale : kRestScale);
    if (!IsPlain()) return;
    // Only its picture swells: the heap must hold still under the finger.
    Get<CircleCollider2D>()->radius *= before / Owner().LocalScale().x;
    const ZurazaZozirManager& manager = *ZurazaZozirManager::instance;
    Get<SpriteRenderer>()->sprite = (on ? manager.ListSelected : manager.ListNormal).at(What);
    Get<SortingGroup>()->order = on ? kChosenOrder : 0;
}

void BubbleControl::DestoyerCollection() {
    ZurazaZozirManager& manager = *ZurazaZozirManager::instance;
    // Spent at once, it no longer counts as part of the board, yet its object stays 0.15 s more to
    // meet its neighbours.
    CanDestroy = spent = true;
    ZurazaZozirManager::HaveDestoyer = false;
    manager.ShowEffect(ZurazaZozirManager::kDestroyerEffect, *this);
    manager.CreatePrefab();
    manager.StepAd(-1);
    Owner().DestroyAfter(kArmedSeconds);
}

void BubbleControl::OnCollisionStay(const Collision& collision) {
    if (!CanDestroy || collision.other->tag != ZurazaZozirManager::kBubbleTag) return;
    BubbleControl& other = *collision.other->Get<BubbleControl>();
    if (other.spent) return;
    ZurazaZozirManager& manager = *ZurazaZozirManager::instance;
    if (other.IsColorSelector) manager.ColorDestoyer();
    if (other.IsDestoyer) other.CanDestroy = true;
    manager.Pop(other);
}

}  // namespace nuvi
