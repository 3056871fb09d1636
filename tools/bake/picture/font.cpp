/*
 * Gives drawings their font through fontconfig, and adds the job that writes two weights of it to
 * the output.
 */
#include "bake/picture/font.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

#include "bake/core/build_info.h"
#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

// The weight appears twice in the path, as folder and as part of the file name.
fs::path FontFile(std::string_view weight) {
    return fmt::format("{0}/@expo-google-fonts/baloo-2/{1}/Baloo2_{1}.ttf", kPackagesFolder, weight);
}

}  // namespace

void InstallFont() {
    static std::once_flag once;
    std::call_once(once, [] {
        // No other font is known, so that a picture comes out the same on every machine.
        FcConfig* config = FcConfigCreate();
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(FontFile("800ExtraBold").c_str()));
        // This setting holds for the whole process, and only the extra bold weight is in it.
        FcConfigSetCurrent(config);
    });
}

void AddFontJobs(const Project&, std::vector<Job>& jobs) {
    // The job's text holds the versions of the picture code and the packages, not the contents of
    // the font files.
    jobs.push_back({fmt::format("fonts {} {}", kPictureVersion, kPackagesVersion), [](const fs::path& out) {
                        WriteFile(out / "fonts/main.ttf", ReadFile(FontFile("600SemiBold")));
                        WriteFile(out / "fonts/bold.ttf", ReadFile(FontFile("800ExtraBold")));
                    }});
}

}  // namespace nuvi::bake
