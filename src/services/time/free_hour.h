#pragma once

#include <optional>
#include <string>

#include "services/time/time_stamp.h"

namespace nuvi {

/// What is left of an hour that began at `start`, as hh:mm; nothing once it is over.
std::optional<std::string> FreeHourLeft(const TimeStamp& start);

}  // namespace nuvi
