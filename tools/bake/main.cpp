/*
 * Reads the command line, fills in a Project, bakes it and, if asked, draws a sheet of sprites. A
 * search for props ends the run before any baking. The sheet comes after the bake because it reads
 * the atlas from the baked folder.
 */
#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "bake/core/build_info.h"
#include "bake/core/parallel.h"
#include "bake/picture/atlas.h"
#include "bake/picture/contact_sheet.h"
#include "bake/picture/picture_step.h"

namespace nuvi::bake {
namespace {

/// Baked sprites by the start of their names; a whole name of a prop is shown even if nothing uses it yet.
void ShowSprites(const Project& project, const std::string& prefixList, const fs::path& png) {
    std::vector<std::string> prefixes, props;
    for (const std::string& prefix : Split(prefixList, ", ")) {
        (prefix.starts_with("prop/") && prefix != "prop/" ? props : prefixes).push_back(prefix);
    }
    // Sized beforehand, so that each parallel call writes only to its own element.
    std::vector<Sprite> sprites(props.size());
    ParallelFor(props.size(),
                [&](size_t i) { sprites[i] = BakeSprite(FindDrawing(project, props[i]), project.cache); });
    for (Sprite& sprite : ReadAtlas(project.baked, prefixes)) sprites.push_back(std::move(sprite));
    MakeContactSheet(sprites).Save(png);
}

int Main(int argc, char** argv) {
    const fs::path source = kSourceFolder, build = kBuildFolder;
    std::string content, baked, cache = Cache::DefaultRoot();
    std::vector<std::string> propWords;
    std::pair<std::string, std::string> sheet;
    bool tests = false;

    CLI::App app("Bakes the game's content into the files it loads. Only what changed is made again.", "nuvi-bake");
    app.add_flag("--tests", tests, "Bake tests/content to baked-tests, not content to baked");
    auto* outOption = app.add_option("--out", baked, "The folder to bake into");
    // Needs --out, so that another content folder is not baked over the default one.
    app.add_option("--content", content, "Bake this folder instead")->check(CLI::ExistingDirectory)->needs(outOption);
    app.add_option("--cache", cache, "Where results are kept between bakes")->capture_default_str();
    app.add_option("--props", propWords, "Only list the props whose names contain one of these words");
    app.add_option("--sheet", sheet, "Then draw the sprites whose names start so")
        ->type_name("PREFIX[,PREFIX...] OUT.png");
    // Returns from Main on a wrong option, and also after --help.
    CLI11_PARSE(app, argc, argv);

    Project project{
        source / (tests ? "tests/content" : "content"), build / (tests ? "baked-tests" : "baked"), {}, Cache(cache)};
    // Source code is searched for props only with the game's own content; with --content or
    // --tests the list stays empty.
    if (!content.empty())
        project.content = content;
    else if (!tests)
        project.code = {source / "src"};
    if (!baked.empty()) project.baked = baked;

    for (const std::string& word : propWords)
        fmt::print("{}: {}\n", word, fmt::join(PropLibrary(project.cache).Search(word), " "));
    if (!propWords.empty()) return 0;

    // Prints nothing when the folder was already up to date.
    if (const int changes = Bake(project)) fmt::print("{}: {} files changed\n", project.baked.string(), changes);
    if (!sheet.second.empty()) ShowSprites(project, sheet.first, sheet.second);
    return 0;
}

}  // namespace
}  // namespace nuvi::bake

// Whatever is thrown as a std::exception ends as a message on standard error and exit code 1.
int main(int argc, char** argv) {
    try {
        return nuvi::bake::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
