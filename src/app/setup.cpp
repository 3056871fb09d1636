/*
 * Gathers what a run needs before it can start: the registry of component types and the list of
 * content folders. Folders are worked out from the place of the executable, not the working
 * directory, so the program can be started from anywhere.
 */
#include "app/setup.h"

#include "minigames/types.h"
#include "platform/scene/type_info.h"
#include "platform/types.h"

namespace nuvi {

// Each in the types.cpp of its folder.
void RegisterColouringTypes(TypeRegistry& types);
void RegisterServiceTypes(TypeRegistry& types);
void RegisterHouseTypes(TypeRegistry& types);
void RegisterContestTypes(TypeRegistry& types);
void RegisterCareTypes(TypeRegistry& types);
void RegisterProgressTypes(TypeRegistry& types);
void RegisterBirthdayTypes(TypeRegistry& types);
void RegisterMakeUpTypes(TypeRegistry& types);
void RegisterCookingTypes(TypeRegistry& types);
void RegisterPlayGroundTypes(TypeRegistry& types);

namespace {

// On Linux, /proc/self/exe links to the running program, and canonical follows the link. A program
// at /src/nuvi/build/game gives /src/nuvi/build.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

}  // namespace

const TypeRegistry& AllTypes() {
    // Built once, at the first call, and kept until the program ends, so the pointer that
    // BaseSetup hands out stays valid.
    static const TypeRegistry all = [] {
        TypeRegistry types;
        RegisterPlatformTypes(types);
        RegisterServiceTypes(types);
        RegisterColouringTypes(types);
        RegisterMiniGameTypes(types);
        RegisterHouseTypes(types);
        RegisterContestTypes(types);
        RegisterCareTypes(types);
        RegisterProgressTypes(types);
        RegisterBirthdayTypes(types);
        RegisterMakeUpTypes(types);
        RegisterCookingTypes(types);
        RegisterPlayGroundTypes(types);
        return types;
    }();
    return all;
}

// Needs the build folder to lie directly inside the checkout: /src/nuvi/build gives /src/nuvi.
std::filesystem::path ProjectFolder() { return BuildFolder().parent_path(); }

RunSetup BaseSetup(TestContent testContent) {
    RunSetup setup{.types = &AllTypes(), .contentFolders = {ProjectFolder() / "content", BuildFolder() / "baked"}};
    if (testContent == TestContent::With) {
        setup.contentFolders.push_back(ProjectFolder() / "tests/content");
        setup.contentFolders.push_back(BuildFolder() / "baked-tests");
    }
    return setup;
}

}  // namespace nuvi
