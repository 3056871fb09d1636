#pragma once

#include "platform/scene/run.h"
#include "platform/scene/sequence.h"

namespace nuvi {

class Component;

/// Runs the timed sequences. Game code reaches it through `Component::Start`.
class Scheduler : public System {
public:
    /// What besides its owner's destruction ends a sequence.
    enum class Kind {
        Ordinary,   ///< `StopSequences`, and deactivating the owner's object
        Lasting,    ///< nothing
        Repeating,  ///< `CancelRepeats`
    };

    /// Runs `sequence` up to its first wait. One without an owner may last to the end of the run.
    SequenceId Start(Sequence sequence, Component* owner = nullptr, Kind kind = Kind::Lasting);
    bool IsRunning(SequenceId id) const;
    /// A sequence that stops itself goes on to its next wait.
    void Stop(SequenceId id);
    void Stop(const Component& owner, std::optional<Kind> kind);
    void StopAll();

    /// Resumes the sequences whose wait ends at this point of the frame, in the order they began to wait.
    void Resume(Wait::Point point);
    /// The nearest end of a timed wait, or the next frame for a sequence that has just begun to wait for one. One that
    /// waits frame after frame, watching for something, follows the frames that come.
    double SecondsToDue() const override;

private:
    friend struct Wait;

    struct Entry {
        SequenceId id{};
        Sequence sequence;
        Component* owner = nullptr;
        Kind kind = Kind::Ordinary;
        std::coroutine_handle<> waiter;
        Wait wait;
        double waitEnd = 0;
        int64_t waitFrame = 0;
        uint64_t waitOrder = 0;
        bool watching = false;  ///< It waits for a frame or a step again, right after such a wait.
        bool executing = false;
        bool ended = false;

        bool IsDue(Wait::Point point) const;
    };

    void Execute(Entry& entry);
    template <class Filter>
    void StopWhere(Filter filter);

    std::vector<std::shared_ptr<Entry>> entries_;
    Entry* executing_ = nullptr;
    uint64_t counter_ = 0;
};

}  // namespace nuvi
