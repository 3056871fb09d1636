/*
 * Owns the tweens and steps them once in each tween phase. Ids only rise and entries are only
 * appended, so the list stays sorted by id, which `Find` relies on. Each entry has its own
 * allocation, so the one being stepped stays put when a callback adds more. Ending a tween sets
 * `over`, and a sweep after the loop removes it.
 */
#include "platform/tween/tweens.h"

namespace nuvi {
namespace {

// Never reset, so that a `Tween` kept from an earlier run names nothing.
uint64_t g_lastId = 0;

}  // namespace

Tween Tweens::Add(Ref<Object> object, float seconds, Ease ease, Apply apply) {
    entries.push_back(std::make_unique<Entry>(
        Entry{.id = ++g_lastId, .object = *object, .seconds = seconds, .ease = ease, .apply = std::move(apply)}));
    return Tween(g_lastId);
}

Tweens::Entry* Tweens::Find(uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry->id; });
    // An entry whose object is gone counts as not found even before the sweep.
    return found != entries.end() && (*found)->id == id && !(*found)->over && (*found)->object ? found->get() : nullptr;
}

void Tweens::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    // Those that a callback starts take their first step in the next frame.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (!entry.object) entry.over = true;
        if (entry.over || entry.paused) continue;
        // Cleared only once `Step` has returned, so a step that throws ends its tween.
        bool failed = true;
        Guarded([&] {
            Step(entry, entry.realTime ? realSeconds : gameSeconds);
            failed = false;
        });
        if (failed) entry.over = true;
    }
    std::erase_if(entries, [](const auto& entry) { return entry->over; });
}

// Zero as soon as one tween is moving, otherwise the shortest wait in real seconds: a time of -3
// at a scale of 0.5 is due in 6. At scale 0, waits in game time are left out.
double Tweens::SecondsToDue() const {
    double soonest = kNever;
    for (const auto& entry : entries) {
        if (entry->over || entry->paused) continue;
        if (entry->time >= 0) return 0;
        const double rate = entry->realTime ? 1 : Time::Scale();
        if (rate > 0) soonest = std::min(soonest, -entry->time / rate);
    }
    return soonest;
}

void Tweens::Step(Entry& entry, float seconds) {
    entry.time += seconds;
    if (entry.time < 0) return;
    const bool first = !std::exchange(entry.started, true);
    if (first && entry.onStart) entry.onStart();
    // `onStart` may have cancelled this very tween.
    if (entry.over) return;

    const float passed = entry.seconds > 0 ? entry.time / entry.seconds : 0;
    const bool endless = entry.passes < 0;
    // With 2 seconds and 3 passes, a time of 6.1 ends the tween in pass 2 at a share of exactly 1.
    // A tween without length ends in its first step, even an endless one.
    const bool ends = entry.seconds <= 0 || (!endless && passed >= static_cast<float>(entry.passes));
    const int pass = ends ? entry.passes - 1 : static_cast<int>(passed);
    float share = ends ? 1 : passed - static_cast<float>(pass);
    // Odd passes run backwards, so a ping-pong of two passes ends at share 0. The time below is
    // cut by two passes at once to keep odd and even apart.
    if (entry.pingPong && pass % 2 == 1) share = 1 - share;
    // Keeps the time small, and so precise.
    if (endless && pass >= 2) entry.time = std::fmod(entry.time, 2 * entry.seconds);

    const float progress = Eased(entry.ease, share);
    if (entry.apply) entry.apply(*entry.object, progress, first);
    if (entry.onUpdate && !entry.over) entry.onUpdate(progress);
    // Already over means that a callback cancelled it, so `onEnd` is not called. The flag is set
    // before `onEnd` runs, which therefore sees the tween as finished.
    if (!ends || std::exchange(entry.over, true)) return;
    if (entry.onEnd) entry.onEnd();
}

}  // namespace nuvi
