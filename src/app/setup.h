#pragma once

#include "platform/scene/run.h"

namespace nuvi {

/// The scene that a launch begins with.
inline constexpr const char* kLaunchScene = "Loading";

/// Every component type of the platform and the game.
const TypeRegistry& AllTypes();

enum class TestContent { Without, With };

/// A setup with the types and the content folders, which are found from the program's place in the build folder.
RunSetup BaseSetup(TestContent testContent = TestContent::Without);

/// The checkout that the running program was built in.
std::filesystem::path ProjectFolder();

}  // namespace nuvi
