/*
 * Turns the command line into a running game and the game's end into an exit status. The options
 * are parsed first; then the window, audio output, microphone and host are opened and handed to
 * the run as plain pointers. In the frame loop, window events go into the input just before the
 * run steps, so a step sees what was waiting. A quit event or a signal ends the loop between
 * frames with status 0, while an exception or a missing first scene gives 1.
 */
#include <SDL_misc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/desktop_host.h"
#include "app/launch.h"
#include "app/setup.h"
#include "platform/audio/microphone_device.h"
#include "platform/audio/output.h"
#include "platform/core/log.h"
#include "platform/input/pointer.h"
#include "platform/render/display.h"
#include "platform/render/frame_loop.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

// Written by the signal handler and read by the loop in Play. A volatile sig_atomic_t is what a
// handler may portably write.
volatile std::sig_atomic_t g_signalled = 0;

struct Options {
    fs::path dataFolder;
    fs::path configFile;
    std::string size = "540x960";
    std::string deepLink;
    std::string scene;
    bool fullscreen = false;
    bool verbose = false;
};

fs::path Home() {
    const char* home = std::getenv("HOME");
    return home ? home : ".";
}

/// The folder that an XDG variable names, else `fallback` in the home folder.
fs::path UserFolder(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // A relative or empty value counts as unset. XDG_DATA_HOME=/data gives /data, but "data" gives
    // the fallback in the home folder.
    return value && fs::path{value}.is_absolute() ? fs::path{value} : Home() / fallback;
}

/// Desktops name it in the user's language, in user-dirs.dirs.
fs::path PicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::ifstream dirs(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        // The key must open the line, so lines commented out with # are passed over, and the first
        // match decides.
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        // std::quoted takes off the quotes and undoes backslash escapes, and keeps spaces in the
        // name.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        // "$HOME/Bilder" loses its first 6 characters and becomes Bilder in the home folder. An
        // absolute path replaces Home() altogether, as the / operator does for a path with a root.
        return Home() / (folder.starts_with("$HOME/") ? folder.substr(6) : folder);
    }
    // Also reached when the file can't be opened, since getline then fails at once.
    return UserFolder("XDG_PICTURES_DIR", "Pictures");
}

void ForwardEvents(Display& display, Run& run) {
    using From = DisplayEvent::Kind;
    using To = Input::Event::Kind;
    // Quit is handled apart and has no row. Any other kind needs one, because at() throws for a
    // key that is not there.
    static const std::map<From, To> kKinds{{From::PointerDown, To::Down}, {From::PointerMove, To::Move},
                                           {From::PointerUp, To::Up},     {From::Back, To::Back},
                                           {From::Text, To::Text},        {From::Backspace, To::Backspace},
                                           {From::Enter, To::Enter}};
    for (const DisplayEvent& event : display.PollEvents()) {
        if (event.kind == From::Quit) {
            run.RequestQuit();
        } else {
            Use<Input>().Post({kKinds.at(event.kind), event.position, event.finger, event.text});
        }
    }
    // Repeated for each step, so a resized window reaches the game before it is laid out or
    // stepped again.
    Screen::SetSize(display.ViewportSize());
    display.SetKeepAwake(Screen::KeepsAwake());
}

int Play(const Options& options) {
    const Vec2 size = ParseSize(options.size);
    Display display({"Nuvi's House", static_cast<int>(size.x), static_cast<int>(size.y), options.fullscreen});
    const auto audio = AudioOutput::OpenDevice();
    const auto microphone = OpenSystemMicrophone();
    DesktopHost host({PicturesFolder(), options.deepLink, [](const std::string& url) { SDL_OpenURL(url.c_str()); }});

    // Naming a scene, even one of the game's own, also adds the test content folders.
    RunSetup setup = BaseSetup(options.scene.empty() ? TestContent::Without : TestContent::With);
    setup.dataFolder = options.dataFolder;
    setup.configFile = options.configFile;
    setup.seed = std::random_device{}();
    setup.screenSize = display.ViewportSize();
    // The setup only borrows these four. The run is declared after their owners, so it is
    // destroyed before them.
    setup.host = &host;
    setup.display = &display;
    setup.audio = audio.get();
    setup.microphone = microphone.get();
    const auto run = Launch(setup, options.scene.empty() ? kLaunchScene : options.scene);

    FrameLoop loop(display);
    // A signal that comes while the game is still loading is noticed here, before the first frame.
    while (!run->QuitRequested() && !g_signalled) {
        loop.Play(*run, [&](float seconds) {
            ForwardEvents(display, *run);
            run->Step(seconds);
        });
        if (Scenes::Count() == 0) return 1;  // The first scene did not load; its error is on the terminal.
    }
    return 0;
}

}  // namespace
}  // namespace nuvi

int main(int argc, char** argv) {
    nuvi::Options options;
    // Must be set before the option is added, because capture_default_str copies the value of that
    // moment into the help text.
    options.dataFolder = nuvi::UserFolder("XDG_DATA_HOME", ".local/share") / "nuvis-house";

    CLI::App app{"Nuvi's House"};
    app.add_option("--data-dir", options.dataFolder, "Where saves and paintings are kept")->capture_default_str();
    app.add_option("--size", options.size, "The window's size")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--config", options.configFile, "Settings to lay over content/config.yaml")
        ->check(CLI::ExistingFile);
    app.add_option("--deep-link", options.deepLink, "Start as if opened by a link, such as COINS_250");
    app.add_option("--scene", options.scene, "For developers: start in this scene, which may be a test scene");
    app.add_flag("--verbose", options.verbose, "Log what happens");
    // The macro returns from main by itself after --help or a bad option, so nothing is opened in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    nuvi::log::SetVerbose(options.verbose);
    // The handler does no more than set the flag, and the actual shutdown happens in normal code,
    // with destructors run.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { nuvi::g_signalled = 1; });
    try {
        return nuvi::Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "nuvi: {}\n", error.what());
        return 1;
    }
}
