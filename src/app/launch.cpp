/*
 * Starts a run, with stores and configuration read before the host is told and the first scene
 * loads, and parses a screen size.
 */
#include "app/launch.h"

#include <cstdio>

#include "platform/assets/content.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"
#include "platform/storage/stores.h"

namespace nuvi {

std::unique_ptr<Run> Launch(RunSetup setup, const std::string& scene) {
    auto run = std::make_unique<Run>(std::move(setup));
    // Both fail here, with their reason, and not in the middle of a frame.
    Prefs();
    Content::Config();
    TellHost("OnLaunch", [](Host& host) { host.OnLaunch(); });
    Scenes::Load(scene);
    return run;
}

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 90;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char extra = 0;
    // The last field catches trailing text: "540x960" fills two fields and passes, "540x960p"
    // fills three and fails. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw std::invalid_argument("'" + text + "' is not a size such as 540x960");
    }
    return {width, height};
}

}  // namespace nuvi
