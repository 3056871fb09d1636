#pragma once

#include <string_view>

#include "platform/scene/run.h"

namespace nuvi {

/// Starts the game at `scene`. Throws `DataFolderInUse` when another copy has the data folder.
std::unique_ptr<Run> Launch(RunSetup setup, const std::string& scene);

/// Reads a size such as "540x960". Throws when it is none.
Vec2 ParseSize(const std::string& text);

}  // namespace nuvi
