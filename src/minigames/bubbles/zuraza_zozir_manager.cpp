/*
 * Runs the bubble board: a held finger gathers plain bubbles frame by frame, and its release pops
 * the chain or puts it back to rest. Each removal drops one replacement, so the heap keeps its
 * size. CreatePrefab reads the static Have flags at each drop, so the moment at which one is
 * cleared decides whether the replacement can already be of that kind. StepAd applies gains and
 * costs in moves and ends the round at zero. A slow background check recolours a board with no
 * chain left.
 */
#include "minigames/bubbles/zuraza_zozir_manager.h"

#include "minigames/frame/stage.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/text/world_text.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

constexpr size_t kShortestChain = 3;
constexpr int kBubblesForPoints = 9;
constexpr int kSpecialPercent = 2;
constexpr int kMostExtraMoves = 9;
constexpr float kDropHeight = 11;
constexpr float kDropSpread = 1.2f;
constexpr float kPopInterval = 0.05f;
constexpr float kBombInterval = 0.1f;
constexpr float kOfferDelay = 1.5f;
constexpr float kStuckCheckSeconds = 2;
constexpr int kJoinSound = 0;

/// Rounding gives the first and the last colour less than the others.
int DrawColor(float most) { return static_cast<int>(std::lrint(Random::Range(0.0f, most))); }

}  // namespace

void ZurazaZozirManager::Describe(Schema<ZurazaZozirManager>& schema) {
    schema.Inherit<MiniGameManager>();
    NUVI_FIELDS(schema, Line, TextSteps, ListNormal, ListSelected, Mask, FirstPrefab, Prefabs, Destroyer, Color,
                StepObj, Particles);
    NUVI_OPERATIONS(schema, StepAd, CreatePrefab, ResetGame);
}

void ZurazaZozirManager::OnCreate() {
    if (!instance) instance = this;
}

void ZurazaZozirManager::EDSplash(bool shown) {
    if (CaseFor) std::exchange(CaseFor, {})->Destroy();
    MiniGameManager::EDSplash(shown);
    if (shown) return;
    CaseFor = FirstPrefab.Make();
    CaseFor->name = "Caseeee";
    HaveColor = HaveDestoyer = HaveNumber = true;
}

void ZurazaZozirManager::PlayAgain() {
    CanMouse = true;
    Steps = kMoves;
    StepAd(0);
}

void ZurazaZozirManager::ResetGame() { Scenes::Load(Owner().OwningScene().name); }

std::vector<Ref<BubbleControl>> ZurazaZozirManager::Bubbles() const {
    std::vector<Ref<BubbleControl>> bubbles;
    if (CaseFor) bubbles = CaseFor->GetAllInTree<BubbleControl>();
    // A spent bubble can still be in the tree, such as an armed destroyer in its last 0.15 s.
    std::erase_if(bubbles, [](const Ref<BubbleControl>& bubble) { return bubble->spent; });
    return bubbles;
}

void ZurazaZozirManager::OnFrame() {
    MiniGameManager::OnFrame();
    if (!CanMouse) return;
    const bool open = Steps >= 1 && MiniGameControl::IsPlaying();
    if (open && Pressed()) Clicked = true;
    if (open && Clicked) {
        const Ref<Collider> hit = Physics::OverlapPoint2D(Camera::Main()->ScreenToWorld(Pointer::Position(), 0));
        if (hit && hit->Owner().tag == kBubbleTag) Touch(*hit->Get<BubbleControl>());
    }
    // A closed round counts as a lifted finger, so a half-drawn chain is settled even while the
    // touch goes on.
    if (!open || !Pointer::Held()) {
        Clicked = false;
        CurrectBall = {};
        Mask->SetActive(false);
        if (!ListOfBubbles.empty()) Start(PopChain());
    }
    DrawChain();
}

void ZurazaZozirManager::Touch(BubbleControl& bubble) {
    if (bubble.spent) return;
    // Links whose bubble was destroyed during the drag read as empty. They go first, so that a
    // chain of nothing else counts as no chain below.
    std::erase(ListOfBubbles, Ref<BubbleControl>{});
    CurrectBall = bubble;
    if (ListOfBubbles.empty() && !bubble.IsPlain()) {
        // Ends this press: dragging on from a special gathers nothing until the finger goes down
        // anew.
        Clicked = false;
        bubble.Highlight(true);
        return bubble.IsDestoyer ? bubble.DestoyerCollection() : ColorDestoyer();
    }
    Mask->SetActive(true);
    if (!bubble.IsPlain() || bubble.Collected) return;
    // Any link of the chain will do, not only the newest, so a chain may branch.
    const auto joins = [&](const Ref<BubbleControl>& link) { return link->What == bubble.What && link->Links(bubble); };
    if (!ListOfBubbles.empty() && std::ranges::none_of(ListOfBubbles, joins)) return;
    bubble.Collected = true;
    bubble.Highlight(true);
    ListOfBubbles.emplace_back(bubble);
    MiniGameSound::instance->PlaySound(kJoinSound, 0);
}

void ZurazaZozirManager::DrawChain() {
    Line->points.clear();
    for (const Ref<BubbleControl>& bubble : ListOfBubbles) {
        if (bubble) Line->points.push_back(bubble->Owner().Position());
    }
}

Sequence ZurazaZozirManager::PopChain() {
    // Taking the list empties the member, so later frames find no chain to pop a second time.
    const std::vector<Ref<BubbleControl>> chain = std::exchange(ListOfBubbles, {});
    if (chain.size() < kShortestChain || !MiniGameControl::IsPlaying()) {
        for (const Ref<BubbleControl>& bubble : chain) {
            if (!bubble) continue;
            bubble->Collected = false;
            bubble->Highlight(false);
        }
        co_return;
    }
    CanMouse = false;
    for (const Ref<BubbleControl>& bubble : chain) {
        if (bubble) Pop(*bubble);
        co_await Seconds(kPopInterval);
    }
    // One move for the whole chain, and paid last: with 1 move left and a badge of 3 in the chain,
    // the count goes 1, 4, 3. Paid first, it would touch zero and lose the round.
    StepAd(-1);
    CanMouse = true;
}

void ZurazaZozirManager::Pop(BubbleControl& bubble) {
    // A bomb's timer and a destroyer may both reach the same bubble; only the first call removes
    // it and drops a replacement.
    if (std::exchange(bubble.spent, true)) return;
    ShowEffect(bubble.What, bubble);
    if (bubble.HaveNumb > 0) {
        HaveNumber = false;
        StepAd(bubble.HaveNumb);
    }
    bubble.Owner().Destroy();
    CreatePrefab();
}

void ZurazaZozirManager::ShowEffect(int index, const BubbleControl& where) {
    // The position is copied now, because the bubble may be gone by the next frame.
    After(NextFrame(), [this, index, place = where.Owner().Position()] { Particles.at(index).MakeAt(place); });
}

void ZurazaZozirManager::StepAd(int moves) {
    Steps = std::max(Steps + moves, 0);
    TextSteps->text = std::to_string(Steps);
    if (Steps == 0) Lose(kOfferDelay);
}

void ZurazaZozirManager::CreatePrefab() {
    if (!CaseFor) return;
    const Template* kind = nullptr;
    // Draws 0 to 99, so 0 and 1 pass: 2 drops in 100 while a special is absent. With both absent
    // the destroyer comes first.
    if ((!HaveDestoyer || !HaveColor) && Random::Range(0, 100) < kSpecialPercent) {
        kind = HaveDestoyer ? &Color : &Destroyer;
        (HaveDestoyer ? HaveColor : HaveDestoyer) = true;
    } else {
        // 4.4 stays under 4.5, so rounding never yields 5, which would be past the last prefab.
        // Colour 0 gets 0.5 / 4.4, about 11%, colours 1 to 3 about 23% each and colour 4 about
        // 20%.
        kind = &Prefabs.at(DrawColor(4.4f));
    }
    const Ref<Object> made = kind->MakeAt({Random::Range(-kDropSpread, kDropSpread), kDropHeight, 0}, CaseFor);
    // The first plain bubble to drop after a badge is used up carries the next one; a special
    // leaves the flag open for a later drop.
    if (BubbleControl& bubble = *made->Get<BubbleControl>(); bubble.IsPlain() && !HaveNumber) {
        HaveNumber = true;
        bubble.HaveNumb = Random::Range(1, kMostExtraMoves + 1);
        StepObj.Make(made)->Child(1)->Get<WorldText>()->text = std::to_string(bubble.HaveNumb);
    }
    CollectPoint();
}

void ZurazaZozirManager::CollectPoint() {
    Counter = (Counter + 1) % kBubblesForPoints;
    if (Counter == 0) MiniGameManager::CollectPoint();
}

void ZurazaZozirManager::ColorDestoyer() {
    // Only a bomb under the finger costs a move: a destroyer that sets one off has paid already.
    if (CurrectBall && !std::exchange(CurrectBall->spent, true)) {
        ShowEffect(kBombEffect, *CurrectBall);
        CurrectBall->Owner().Destroy();
        CreatePrefab();
        StepAd(-1);
    }
    // Cleared after the replacement above has dropped, so a bomb set off by the finger is not
    // followed at once by another.
    HaveColor = false;
    const int color = DrawColor(4.47f);
    log::Debug("The colour bomb pops colour {}", color);
    float turn = 1;
    for (const Ref<BubbleControl>& bubble : Bubbles()) {
        if (!bubble->IsPlain() || bubble->What != color) continue;
        // The increment comes before the product, so the pops fall at 0.2 s, 0.3 s, 0.4 s and so
        // on. The targets are fixed now: bubbles that drop later are spared, and one that is gone
        // by its turn is skipped.
        After(Seconds(++turn * kBombInterval), [this, bubble] {
            if (!bubble) return;
            bubble->Highlight(true);
            Pop(*bubble);
        });
    }
}

std::vector<Ref<BubbleControl>> ZurazaZozirManager::FindChain(bool ofOneColor) const {
    std::vector<Ref<BubbleControl>> plain = Bubbles();
    std::erase_if(plain, [](const Ref<BubbleControl>& bubble) { return !bubble->IsPlain(); });
    for (const Ref<BubbleControl>& middle : plain) {
        std::vector<Ref<BubbleControl>> near;
        std::ranges::copy_if(plain, std::back_inserter(near), [&](const Ref<BubbleControl>& other) {
            return other != middle && (!ofOneColor || other->What == middle->What) && other->Links(*middle);
        });
        // The two neighbours need not touch each other, since Touch accepts a link to any member.
        // Nothing is missed: three or more linked bubbles always include one with two neighbours.
        if (near.size() >= 2) return {near[0], middle, near[1]};
    }
    return {};
}

// A board with no chain would never end its round, so three neighbours take one colour.
Sequence ZurazaZozirManager::KeepPlayable() {
    for (bool wasStuck = false;;) {
        co_await Seconds(kStuckCheckSeconds);
        const bool stuck = CanMouse && !Clicked && FindChain().empty();
        // Two stuck checks in a row, 2 s apart, are needed, so a heap that is still falling is not
        // recoloured on a passing gap.
        if (std::exchange(wasStuck, stuck) && stuck) {
            const std::vector<Ref<BubbleControl>> chain = FindChain(false);
            for (const Ref<BubbleControl>& bubble : chain) {
                bubble->What = chain[1]->What;
                // Already at rest, the bubble keeps its size; the call is for the picture of its
                // new colour.
                bubble->Highlight(false);
                ShowEffect(bubble->What, *bubble);
            }
        }
    }
}

}  // namespace nuvi
