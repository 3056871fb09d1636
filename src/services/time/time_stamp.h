#pragma once

#include <optional>
#include <string>

#include "platform/core/clock.h"

namespace nuvi {

/// The stored form of a moment: ticks of 100 ns since the year 1 in UTC, with bit 63 set, as decimal text.
std::string EncodeStamp(Moment moment);
std::optional<Moment> DecodeStamp(std::string_view text);

/// A moment in the preference store, from which a countdown runs, also while the game is closed.
class TimeStamp {
public:
    constexpr explicit TimeStamp(std::string_view key) : key_(key) {}

    /// Nothing when it is missing or unreadable.
    std::optional<Moment> Read() const;
    void Write(Moment moment) const;
    void WriteNow() const;
    void Delete() const;

    /// Seconds since the stamp, counted in UTC. A stamp later than now is taken, and stored, as now. Nothing when
    /// there is no good stamp.
    std::optional<double> Elapsed() const;
    /// Full days of 24 hours since the stamp; 0 when there is no good stamp.
    int WholeDays() const { return static_cast<int>(Elapsed().value_or(0) / 86400); }
    /// What is left of a wait of `seconds` that began at the stamp; 0 when it is over, or never began.
    double Remaining(double seconds) const;

private:
    std::string_view key_;
};

}  // namespace nuvi
