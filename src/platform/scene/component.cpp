/*
 * Derives a component's life from two switches, its own and its object's, and ties its sequences
 * and repeats to the scheduler. `Refresh` compares the switches with the state last reported and
 * makes the calls that are due; whatever changes a switch has to lead there.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace nuvi {
namespace {

// Both parameters are taken by value, since the coroutine outlives the call that made it.
Sequence WaitAndCall(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Sequence CallRepeatedly(Component* component, BoundCall call, float delay, float period) {
    // Counted from the start, so that the calls do not drift by a part of a frame each.
    for (double next = Time::Elapsed() + delay;; next = std::max(next + period, Time::Elapsed())) {
        // With a period of 0.5, a call due at 11 that comes at 11.02 is followed by a wait of
        // 0.48. After a stall until 12.3 the next call comes at once, and those missed are not
        // made up.
        co_await Seconds(static_cast<float>(next - Time::Elapsed()));
        component->Guard([&] { call(component); });
    }
}

}  // namespace

std::optional<Property> Component::FindProperty(std::string_view name) {
    const FieldInfo* field = type_->FindField(name);
    // A field of size 0 has no numbers to drive.
    if (!field || field->size == 0) return std::nullopt;
    return Property{field->size, [this, get = field->get] { return get(this); },
                    [this, set = field->set](Vec4 value) { set(this, value); }};
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!created_ && owner_->IsActive()) {
        // Set before the call, so that a refresh from within `OnCreate` does not create it twice.
        // A disabled component is created too, once its object is active.
        created_ = true;
        Guard([this] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may have thrown either switch.
    const bool live = enabled_ && owner_->IsActive();
    if (live == live_) return;
    // Also set first: a switch thrown inside `OnEnable` or `OnDisable` then compares with the new
    // state.
    live_ = live;
    if (live) {
        liveSinceFrame_ = Time::Frame();
        if (!started_) Use<World>().QueueStart(*this);
    }
    Guard([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Remove() { Use<World>().Doom(*this); }

SequenceId Component::Start(Sequence sequence) {
    if (!owner_->IsActive()) {
        log::Debug("{} is inactive: its {} starts no sequence", owner_->Path(), type_->name);
        return {};
    }
    ownsSequences_ = true;
    return Use<Scheduler>().Start(std::move(sequence), this, Scheduler::Kind::Ordinary);
}

SequenceId Component::StartInScene(Sequence sequence) {
    ownsSequences_ = true;
    return Use<Scheduler>().Start(std::move(sequence), this, Scheduler::Kind::Lasting);
}

SequenceId Component::After(Wait wait, std::function<void()> call) { return Start(WaitAndCall(wait, std::move(call))); }

void Component::Stop(SequenceId id) { Use<Scheduler>().Stop(id); }

void Component::StopSequences() {
    // The flag spares components that never started a sequence a call to the scheduler each time
    // their object is deactivated.
    if (ownsSequences_) Use<Scheduler>().Stop(*this, Scheduler::Kind::Ordinary);
}

bool Component::IsRunning(SequenceId id) const { return Use<Scheduler>().IsRunning(id); }

void Component::Repeat(std::string operation, float delay, float period) {
    ownsSequences_ = true;
    // Bound once here and reused for every call.
    BoundCall call = type_->Bind(Node{std::move(operation)}, {}, {owner_});
    Use<Scheduler>().Start(CallRepeatedly(this, std::move(call), delay, period), this, Scheduler::Kind::Repeating);
}

void Component::CancelRepeats() { Use<Scheduler>().Stop(*this, Scheduler::Kind::Repeating); }

void Component::Report(const std::exception& error) const {
    Run::Current().ReportScriptError(fmt::format("{} of {}: {}", type_->name, owner_->Path(), error.what()));
}

}  // namespace nuvi
