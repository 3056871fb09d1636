# Adds each subfolder of the current folder that has a CMakeLists.txt.
function(nuvi_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds the sources of the current folder to a target, and then its subfolders.
function(nuvi_folder target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    nuvi_subfolders()
endfunction()

# Lets a target use libraries by their pkg-config names. Only their headers are passed on, not their
# definitions, so that one precompiled header fits every source.
function(nuvi_use_packages target)
    foreach(package ${ARGN})
        pkg_check_modules(PKG_${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${PKG_${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${PKG_${package}_LINK_LIBRARIES})
    endforeach()
endfunction()

set(NUVI_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
