/*
 * Reads the system's clocks and converts what they give to the units of the interface.
 */
#include "platform/core/clock.h"

#include <ctime>

namespace nuvi {

using namespace std::chrono;

Moment Clock::Now() const { return time_point_cast<microseconds>(system_clock::now()); }

seconds Clock::UtcOffset(Moment moment) const {
    // Rounds down, so that a moment before 1970 with a fraction does not slip into the next
    // second.
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    return seconds{localtime_r(&time, &local) ? local.tm_gmtoff : 0};
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each step is rounded to whole microseconds: 1.0 / 60 adds 16,667.
void ManualClock::Advance(double seconds) { now_ += round<microseconds>(duration<double>{seconds}); }

}  // namespace nuvi
