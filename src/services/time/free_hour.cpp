/*
 * Formats the time left in whole minutes, rounding down: 3599 seconds gives "00:59", and one
 * second or less gives nothing.
 */
#include "services/time/free_hour.h"

#include <fmt/format.h>

namespace nuvi {

std::optional<std::string> FreeHourLeft(const TimeStamp& start) {
    const double left = start.Remaining(3600);
    if (left <= 1) return {};
    const int minutes = static_cast<int>(left) / 60;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace nuvi
