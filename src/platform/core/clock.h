#pragma once

#include <chrono>

namespace nuvi {

/// A moment in UTC.
using Moment = std::chrono::sys_time<std::chrono::microseconds>;

/// The calendar clock and time zone of the device.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment Now() const;
    /// What to add to UTC for the local time at `moment`.
    virtual std::chrono::seconds UtcOffset(Moment moment) const;
};

/// The processor time that the calling thread has used, in seconds: what else runs on the machine does not count.
double ThreadSeconds();

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(Moment now) : now_(now) {}
    Moment Now() const override { return now_; }
    void Advance(double seconds);

private:
    Moment now_;
};

}  // namespace nuvi
