/*
 * Plays a script line by line through a Player and exits with 1 when anything throws. Options come
 * from the script's first line and from the command line, which wins. So the command line is
 * parsed twice: first to find the script, then again over the script's options. `place` is kept up
 * to date on the way, so that an error can name the line it came from.
 */
#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "player.h"

namespace {

/// A script may begin with this and options of its own. The command line holds where the two differ.
constexpr std::string_view kOptionsMark = "# options:";

std::vector<std::string> ReadLines(std::istream& stream) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Used by both parsers, so a script can set what the command line can, except the script itself
// and --verbose. The parser writes straight into `options`, which must live as long as it does.
void AddOptions(CLI::App& app, nuvi::drive::Options& options) {
    app.add_option("--data-dir", options.dataFolder, "The data folder; by default a fresh temporary one");
    app.add_option("--seed", options.seed, "Of the game's and the monkey's random numbers")->capture_default_str();
    app.add_option("--size", options.size, "The screen's size")->capture_default_str();
    app.add_option("--now", options.now, "The clock at the start")->capture_default_str();
    app.add_option("--config", options.configFile, "Settings to lay over content/config.yaml");
    app.add_option("--record", options.recordFile, "A WAV file for all that is heard");
    app.add_flag("--hold-mix", options.holdMix,
                 "Fail unless all that is heard is as loud as the game's mix is made to be, and its peaks under it");
    app.add_flag("--check-parts", options.checkParts,
                 "Draw every frame, and fail where one drawn in parts differs from it drawn whole");
    app.add_option("--host", options.host, "`silent` takes every call and answers none")
        ->check(CLI::IsMember({"desktop", "silent", "none"}))
        ->capture_default_str();
}

nuvi::drive::Options ScriptOptions(const std::filesystem::path& script, const std::vector<std::string>& lines) {
    nuvi::drive::Options options;
    // Only the very first line counts, and the mark must be at its start.
    if (lines.empty() || !lines.front().starts_with(kOptionsMark)) return options;
    CLI::App app;
    AddOptions(app, options);
    // From "# options: --seed 7" the parser gets " --seed 7" and splits it as a command line. A
    // mistake throws, and main reports it under the script's name.
    app.parse(lines.front().substr(kOptionsMark.size()));
    // A script names its settings file relative to its own folder, while a path from the command
    // line is relative to the working folder. An empty path must stay empty, or it would turn into
    // the folder itself.
    if (!options.configFile.empty()) options.configFile = script.parent_path() / options.configFile;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    nuvi::drive::Options options;
    std::string script;
    bool verbose = false;
    CLI::App app{"Plays Nuvi's House from a script, on a simulated clock and with no display."};
    app.add_option("script", script, "The play script; - for standard input")->required();
    app.add_flag("--verbose", verbose, "Log what happens");
    AddOptions(app, options);
    // Returns from main on a bad option or on --help. Of what it reads, the script's path and
    // --verbose are used before the second parse.
    CLI11_PARSE(app, argc, argv);
    nuvi::log::SetVerbose(verbose);

    std::string place = script;
    try {
        std::ifstream file;
        if (script != "-") file.open(script);
        // With "-" no file is opened and the stream stays good, so this passes.
        if (!file) throw std::runtime_error("cannot be read");
        // All lines are read first, because the options are needed before the player exists and
        // standard input cannot be read twice.
        const std::vector<std::string> lines = ReadLines(script == "-" ? std::cin : file);
        // Assigns into the same object that `app` is bound to, so the next parse overwrites just
        // the options given on the command line and leaves the script's others.
        options = ScriptOptions(script, lines);
        app.parse(argc, argv);

        nuvi::drive::Player player(options);
        // The options line is passed on too, and lines are counted from 1 in messages.
        for (size_t i = 0; i < lines.size(); ++i) {
            place = fmt::format("{}:{}: {}", script, i + 1, lines[i]);
            player.Execute(lines[i]);
        }
        // Finish can fail as well, and no script line is to blame then.
        place = script + ": at the quit";
        player.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return 1;
    }
    return 0;
}
