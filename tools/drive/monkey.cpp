/*
 * Plays random input into the game while a referee looks on. PlayMonkey() hands the session a
 * Referee, and PlayEvents() then draws one action at a time and asks PickPoint() where the finger
 * goes. The choices come from the caller's RandomSource, so the order of the draws decides what a
 * seed plays.
 */
#include "monkey.h"

#include "minigames/frame/mini_game_control.h"
#include "referee.h"
#include "targets.h"

namespace nuvi::drive {
namespace {

constexpr float kAimedShare = 0.85f;
/// During a round a child plays the game, and only now and then touches what is around it.
constexpr float kPlayShare = 0.9f;
constexpr int kTriesToAim = 12;

Vec2 PickPoint(RandomSource& random) {
    std::vector<Ref<Object>> targets;
    const bool plays = MiniGameControl::IsPlaying() && random.Value() < kPlayShare;
    // In a round nine picks in ten leave the list empty and land anywhere; of the rest 85% aim,
    // which makes 0.1 * 0.85 = 8.5% of all picks.
    if (!plays && random.Value() < kAimedShare) {
        for (PointerSurface* surface : Use<Input>().Surfaces())
            std::ranges::copy(surface->Targets(), std::back_inserter(targets));
    }
    for (int tries = 0; tries < kTriesToAim && !targets.empty(); ++tries) {
        const auto target = targets.begin() + random.Range(0, static_cast<int>(targets.size()));
        if (const auto point = PressPoint(**target)) return *point;
        // A target that offers no point is dropped, so that it is not drawn again.
        targets.erase(target);
    }
    const float x = random.Value();
    return Vec2{x, random.Value()} * Screen::Size();
}

void PlayEvents(Session& session, RandomSource& random, int count) {
    for (int event = 0; event < count; ++event) {
        // An earlier event, such as the back key, may have ended the game.
        session.EnsureLaunched();
        const int kind = random.Range(0, 100);
        // Of 100 draws 55 tap, 18 drag, 7 hold, 3 press back and 17 wait.
        if (kind < 55) {
            session.Tap(PickPoint(random));
        } else if (kind < 80) {
            const Vec2 from = PickPoint(random);
            const Vec2 to = kind < 73 ? PickPoint(random) : from;  // A drag, or a hold.
            session.Press(from);
            session.Slide(to, random.Range(0.1f, 1.0f));
            session.Lift();
        } else if (kind < 83) {
            session.Post({Input::Event::Kind::Back});
        } else {
            session.Wait(random.Range(0.1f, 1.5f));
        }
    }
}

}  // namespace

void PlayMonkey(Session& session, RandomSource& random, int count) {
    Referee referee(session);
    session.Watch(&referee);
    // The session keeps a pointer to the local referee, so it has to be cleared on a throw as
    // well.
    const auto unwatch = [&] { session.Watch(nullptr); };
    try {
        PlayEvents(session, random, count);
    } catch (...) {
        unwatch();
        throw;
    }
    unwatch();
    const Referee::Figures& seen = referee.Seen();
    fmt::print("referee: {} events, {} spends, {} rounds ended, the longest stand of play {:.1f} s\n", count,
               seen.spends, seen.rounds, seen.longestStand);
}

}  // namespace nuvi::drive
