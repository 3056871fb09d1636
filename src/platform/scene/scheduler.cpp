/*
 * Keeps the started sequences and resumes each when its wait is over. Start and Resume both go
 * through Execute, which points `executing_` at the running entry; a Wait awaited inside records
 * its end, frame and order there. Ended entries stay in the list until the next Resume removes
 * them, so lookups also test `ended`.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"

namespace nuvi {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

double Elapsed(bool realTime) { return realTime ? Time::RealElapsed() : Time::Elapsed(); }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Scheduler& scheduler = Use<Scheduler>();
    Scheduler::Entry& entry = *scheduler.executing_;
    const auto untimed = [](const Wait& wait) { return wait.seconds <= 0 && wait.point != Point::EndOfFrame; };
    // Must be worked out before `entry.wait` is overwritten. In a loop over NextFrame the first
    // wait has waitOrder 0 and is not watching; the second is.
    entry.watching = entry.waitOrder != 0 && untimed(entry.wait) && untimed(*this);
    // This may be a nested task rather than the sequence itself; it is the innermost coroutine
    // that has to be resumed.
    entry.waiter = waiter;
    entry.wait = *this;
    entry.waitEnd = Elapsed(realTime) + seconds;
    entry.waitFrame = Time::Frame();
    entry.waitOrder = ++scheduler.counter_;
}

bool Scheduler::Entry::IsDue(Wait::Point point) const {
    if (ended || wait.point != point) return false;
    // Other points are due at their next Resume. A frame wait needs a later frame and its time:
    // half a second begun at 2.0 ends at 2.5, and 2.499995 already passes with the tolerance.
    return point != Wait::Point::Frame ||
           (waitFrame < Time::Frame() && Elapsed(wait.realTime) + kTimeTolerance >= waitEnd);
}

SequenceId Scheduler::Start(Sequence sequence, Component* owner, Kind kind) {
    const auto entry = std::make_shared<Entry>(SequenceId{++counter_}, std::move(sequence), owner, kind);
    entry->waiter = entry->sequence.handle_;
    entries_.push_back(entry);
    Execute(*entry);
    return entry->id;
}

void Scheduler::Execute(Entry& entry) {
    // Executions nest when a running sequence starts another, so the outer entry is put back
    // afterwards.
    Entry* const outer = std::exchange(executing_, &entry);
    entry.executing = true;
    entry.waiter.resume();
    entry.executing = false;
    executing_ = outer;

    if (entry.sequence.handle_.done()) {
        entry.ended = true;
        const auto rethrow = [&] { entry.sequence.await_resume(); };
        entry.owner ? entry.owner->Guard(rethrow) : Guarded(rethrow);
    }
    // A sequence stopped while it ran was only marked, since a running coroutine must not be
    // destroyed. It is suspended by now.
    if (entry.ended) entry.sequence = {};
}

void Scheduler::Resume(Wait::Point point) {
    std::erase_if(entries_, [](const auto& entry) { return entry->ended; });
    // Collected first, so that a sequence which waits for the same point again is not resumed
    // twice in one pass.
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& entry : entries_) {
        if (entry->IsDue(point)) due.push_back(entry);
    }
    std::ranges::sort(due, {}, [](const auto& entry) { return entry->waitOrder; });
    for (const auto& entry : due) {
        if (!entry->ended) Execute(*entry);
    }
}

double Scheduler::SecondsToDue() const {
    double soonest = kNever;
    for (const auto& entry : entries_) {
        if (entry->ended || entry->executing || entry->watching) continue;
        const Wait& wait = entry->wait;
        if (wait.point != Wait::Point::Frame || wait.seconds <= 0) return 0;
        const double left = entry->waitEnd - Elapsed(wait.realTime);
        const double rate = wait.realTime ? 1 : Time::Scale();
        // With 3 seconds left at a time scale of 0.5, the wait is 6 real seconds away. At scale 0
        // it has no end to report.
        if (rate > 0) soonest = std::min(soonest, std::max(left, 0.0) / rate);
    }
    return soonest;
}

bool Scheduler::IsRunning(SequenceId id) const {
    return std::ranges::any_of(entries_, [id](const auto& entry) { return entry->id == id && !entry->ended; });
}

template <class Filter>
void Scheduler::StopWhere(Filter filter) {
    // By index: the locals of a stopped sequence may start another as they are destroyed.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.ended || !filter(entry)) continue;
        // Marked before its locals are destroyed, so that a stop made from their destructors skips
        // this entry.
        entry.ended = true;
        if (!entry.executing) entry.sequence = {};
    }
}

void Scheduler::Stop(SequenceId id) {
    StopWhere([id](const Entry& entry) { return entry.id == id; });
}

void Scheduler::Stop(const Component& owner, std::optional<Kind> kind) {
    StopWhere([&](const Entry& entry) { return entry.owner == &owner && (!kind || entry.kind == kind); });
}

void Scheduler::StopAll() {
    StopWhere([](const Entry&) { return true; });
}

}  // namespace nuvi
