/*
 * Plays each mini-game by touch, once well enough to score and once so that the round ends. A move
 * looks up objects in the loaded scene by name, tag or type, reads where they are and how fast
 * they go, and answers with a tap, a drag or a frame of waiting. Moves are called over and over by
 * GameTest::PlayUntil and keep nothing between calls except a finger that is still down. The table
 * at the end pairs every game's scene with its two moves.
 */
#include "minigames/players.h"

#include "minigames/bubbles/zuraza_zozir_manager.h"
#include "minigames/cake/spiral_manager.h"
#include "minigames/crossing/ridu_vezoro_manager.h"
#include "minigames/swing/stickman_manager.h"
#include "minigames/tower/tower_things.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace nuvi {
namespace {

Vec3 Place(const char* name) { return Scenes::Find(name)->Position(); }
Vec3 Velocity(const char* name) { return Scenes::Find(name)->Get<Body>()->Velocity(); }
void TapAnywhere(GameTest& game) { game.Tap(game.At(0.5f, 0.5f)); }
void Idle(GameTest& game) { game.Frames(); }

/// Starts the round's movement with one tap, and then does nothing.
void TapOnce(GameTest& game) {
    TapAnywhere(game);
    // Gives the round 8 seconds to end by itself. If it is still running then, the caller's next
    // call taps again.
    game.PlayUntil([] { return !MiniGameControl::IsPlaying(); }, 8, [&] { game.Frames(); });
}

// Takes every bubble as a start, collects all that can be reached from it through links of the
// same kind, and drags over the largest group.
void ChainBubbles(GameTest& game) {
    const auto all = Scenes::FindAll<BubbleControl>();
    std::vector<Ref<BubbleControl>> best;
    for (const Ref<BubbleControl>& first : all) {
        std::vector chain{first};
        // The chain grows while it is walked, so it is indexed and its size read anew each time. A
        // start that is not plain stays a chain of one.
        for (size_t i = 0; i < chain.size() && first->IsPlain(); ++i) {
            for (const Ref<BubbleControl>& next : all) {
                if (next->What == first->What && next->Links(*chain[i]) && !std::ranges::count(chain, next))
                    chain.push_back(next);
            }
        }
        if (chain.size() > best.size()) best = chain;
    }
    game.Press(game.OnScreen(best.at(0)->Owner()));
    for (const Ref<BubbleControl>& bubble : best) {
        // A bubble may have gone by the time the finger reaches it.
        if (bubble) game.MoveTo(game.OnScreen(bubble->Owner()));
    }
    game.Release();
    game.Play(2);
}

void ChaseBall(GameTest& game) {
    const Vec3 way = Place("Ball") - Place("Ring");
    // Taps only while the ball is above the ring, on the side where the ball is: with the ball at
    // x -1 and the ring at 0, the tap lands at 0.2 of the width.
    if (way.y > 0) game.Tap(game.At(way.x < 0 ? 0.2f : 0.8f, 0.4f));
    game.Play(0.3f);
}

void JumpCandles(GameTest& game) {
    const bool near = std::ranges::any_of(Scenes::FindTagged("Finish"), [](Ref<Object> candle) {
        return candle->Position().x > 0 && glm::distance(candle->Position(), Place("Runner")) < 2.2f;
    });
    // Until the first click is registered it taps regardless of candles, because that tap sets the
    // game going.
    near || !SpiralManager::FirstClick ? TapAnywhere(game) : game.Frames();
}

/// Steers for the lane whose next few units hold the most: a star counts 1, and a rock or a log `obstacleWorth`.
void Steer(GameTest& game, float obstacleWorth) {
    if (!Pointer::Held()) game.Press(game.At(0.5f, 0.3f));
    const float now = Place("Stack").x;
    const auto worth = [&](float lane) {
        const auto isAhead = [lane](Vec3 place) {
            return std::abs(place.x - lane) < 0.5f && place.z > -1 && place.z < 5.5f;
        };
        // Changing lanes costs little, 0.11 for one lane, so it decides between equal lanes but
        // never outweighs a star.
        float sum = -0.1f * std::abs(lane - now);
        for (const Ref<Object>& obstacle : Scenes::FindTagged("obstacle")) {
            for (const Ref<Object>& part : obstacle->Children()) {
                if (isAhead(part->Position())) sum += part->name == "Star" ? 1 : obstacleWorth;
            }
        }
        return sum;
    };
    const float lane = std::ranges::max({-1.1f, 0.0f, 1.1f}, {}, worth);
    // The finger moves by at most 10 per call and less near the lane: 0.03 away gives a move of 3,
    // which avoids overshooting.
    game.MoveTo(Pointer::Position() + Vec2{std::clamp(lane - now, -0.1f, 0.1f) * 100, 0});
}

/// Hangs on for as long as letting go would miss the toadstools.
void Swing(GameTest& game) {
    const Vec3 place = Place("Swinger");
    const Vec3 velocity = Velocity("Swinger");
    // Time until she has fallen to height -4 under a downward pull of 7. From height 0 at rest it
    // is the root of 56 over 7, about 1.07 s. The max keeps the root real when she is already
    // lower.
    const float fall = (velocity.y + std::sqrt(std::max(velocity.y * velocity.y + 14 * (place.y + 4), 0.0f))) / 7;
    const float landing = place.x + velocity.x * fall * 0.9f;
    const std::vector<Ref<Object>> toadstools = Scenes::FindTagged("bounce");
    if (!Pointer::Held() && toadstools.back()->Position().x < place.x + 15) return TapAnywhere(game);  // Builds more.
    const bool safe = std::ranges::any_of(toadstools, [&](Ref<Object> toadstool) {
        return std::abs(toadstool->Position().x - landing) < 1.9f && (velocity.x > 0 || Pointer::Held());
    });
    // Lets go when held and the landing is good; grabs again when loose and the landing is bad,
    // but not while she still rises. Otherwise a frame passes.
    if (safe == Pointer::Held() && (safe || velocity.y <= 0))
        return safe ? game.Release() : game.Press(game.At(0.5f, 0.5f));
    game.Frames();
}

/// Jumps when a block is less than a second away, however fast the blocks go.
void JumpBlocks(GameTest& game) {
    const bool near = std::ranges::any_of(Scenes::FindAll<ObstacleMoveJump>(), [](Ref<ObstacleMoveJump> block) {
        // Scaling turns the block's own speed into world units: a SideSpeed of 4 at scale 0.5
        // gives 2, so the jump comes within 1.84 of the middle. Standing blocks are ignored.
        const float speed = std::abs(block->SideSpeed) * block->Owner().WorldScale().x;
        return speed > 0 && std::abs(block->Owner().Position().x) < speed * 0.92f;
    });
    near ? TapAnywhere(game) : game.Frames();
}

void Pull(GameTest& game, Vec2 pull) {
    game.Press(game.At(0.5f, 0.6f));
    game.MoveTo(game.At(0.5f, 0.6f) + pull);
    game.Release();
    game.Play(0.2f);
}

void ShootFrog(GameTest& game) {
    if (Velocity("Dragon").y > 0) return game.Frames();
    // Aims at where the frog is plus a lead for its drift: at x 1 with a sideways speed of -0.5,
    // the pull is 20 - 13 = 7.
    Pull(game, {Place("Dragon").x * 20 + Velocity("Dragon").x * 26, -300});
}

/// The cars keep a steady pace, so two looks tell where they will be.
void CrossWhenClear(GameTest& game) {
    const auto& pets = RiduVezoroManager::instance->CharacterList;
    const std::vector<Ref<Object>> cars = Scenes::FindTagged("Finish");
    std::vector<float> before;
    for (const Ref<Object>& car : cars) before.push_back(car->Position().z);
    game.Frames();
    // The frame just played may have ended the round or removed cars, so both are checked before
    // any position is read.
    if (RiduVezoroManager::IsFinished) return;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i]) return;
        const Vec3 place = cars[i]->Position();
        const float ahead = place.x - pets.front()->Owner().Position().x;
        // One frame's movement stretched over 80: a car at z 5 moving -0.05 a frame will be at 1.
        // That stretch reaches into the band from -2.5 to 2.5, so she waits; moving the other way,
        // the car would not count.
        const float later = place.z + (place.z - before[i]) * 80;
        if (ahead > 0 && ahead < 16 && std::min(place.z, later) < 2.5f && std::max(place.z, later) > -2.5f) return;
    }
    game.Press(game.At(0.5f, 0.3f));
    const int crossings = RiduVezoroManager::Score;
    // Keeps the finger down until the score changes or 3 seconds pass; PlayUntil then lifts it.
    game.PlayUntil([&] { return RiduVezoroManager::Score != crossings; }, 3, [&] { game.Frames(); });
}

void Hold(GameTest& game) { Pointer::Held() ? game.Frames() : game.Press(game.At(0.5f, 0.3f)); }

}  // namespace

// The names also serve as test names and as keys into the tables of games_test.cpp, so a new game
// needs an entry there and a name of letters and digits. The river game loses with the same
// steering as it wins, only with rocks worth 10 instead of -10.
const std::vector<GamePlayer>& GamePlayers() {
    static const std::vector<GamePlayer> players{
        {"Bubbles", "ZurazaZozir", ChainBubbles, ChainBubbles},
        {"Ring", "Vezozad Arud", ChaseBall, Idle},
        {"Cake", "Zodado Rodi", JumpCandles, TapOnce},
        {"River", "Vorero Diva", [](GameTest& game) { Steer(game, -10); }, [](GameTest& game) { Steer(game, 10); }},
        {"Swing", "Vidiza Vevud", Swing, TapOnce},
        {"Tower", "Ruzi di ruz Ude", JumpBlocks, Idle},
        {"Frog", "Rudur Ivivad", ShootFrog,
         [](GameTest& game) {
             Pull(game, {Random::Range(-200.0f, 200.0f), -300});
             game.Play(3);
         }},
        {"Crossing", "RiduVezoro", CrossWhenClear, Hold},
    };
    return players;
}

}  // namespace nuvi
