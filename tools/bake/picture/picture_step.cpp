#include "bake/picture/picture_step.h"

#include <algorithm>
#include <set>

#include "bake/core/build_info.h"
#include "bake/core/parallel.h"
#include "bake/picture/atlas.h"

namespace nuvi::bake {
namespace {

constexpr std::string_view kPropPrefix = "prop/";
/// The side of a prop's box, in layout pixels.
constexpr int kPropSize = 256;
/// About a megapixel: a scene that shows one of them loads no more than that for it.
constexpr size_t kPropsAPage = 16;

bool IsInclude(const fs::path& file) { return file.filename().string().starts_with('_'); }

std::vector<Drawing> ReadArtFile(const Project& project, const fs::path& file) {
    const fs::path art = project.content / "art";
    return ReadDrawings(ParseMarkup(ReadFile(file), file), NameUnder(art, file), art, PropLibrary(project.cache));
}

void BakeFolder(const Project& project, const std::vector<fs::path>& files, const fs::path& out) {
    std::vector<std::vector<Drawing>> byFile(files.size());
    ParallelFor(files.size(), [&](size_t i) { byFile[i] = ReadArtFile(project, files[i]); });
    std::vector<const Drawing*> drawings;
    std::set<std::string> names;
    for (const auto& ofFile : byFile) {
        for (const Drawing& drawing : ofFile) {
            if (!names.insert(drawing.name).second)
                drawing.body.place.Fail(fmt::format("'{}' is drawn twice", drawing.name));
            drawings.push_back(&drawing);
        }
    }
    std::vector<Sprite> sprites(drawings.size());
    ParallelFor(sprites.size(), [&](size_t i) { sprites[i] = BakeSprite(*drawings[i], project.cache); });
    WriteAtlas(sprites, out);
}

/// Notes where each prop is first named, if no file before has named it. A name that is finished by a parameter is
/// none.
void FindPropNames(const fs::path& file, std::map<std::string, Place>& names) {
    const std::string text = ReadFile(file);
    for (size_t at = 0; (at = text.find(kPropPrefix, at)) != std::string::npos; at += kPropPrefix.size()) {
        const size_t end = std::min(
            text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", at + kPropPrefix.size()), text.size());
        const bool startsWord = at == 0 || !(std::isalnum(text[at - 1]) || text[at - 1] == '/' || text[at - 1] == '-');
        if (!startsWord || end == at + kPropPrefix.size() || text[end] == '$' || text[end] == '{') continue;
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        names.emplace(text.substr(at, end - at), Place{file, line});
    }
}

/// Which files claim the props that several name: the lists and pieces of content before the scenes, and the scenes
/// before the code; among those, a file that names more props first, since a shelf, a wheel or an album shows many
/// of its props at once.
int ClaimRank(const Project& project, const fs::path& file) {
    const fs::path under = file.lexically_relative(project.content);
    if (under.empty() || *under.begin() == "..") return 2;
    return *under.begin() == "data" || *under.begin() == "templates" ? 0 : 1;
}

}  // namespace

void AddArtJobs(const Project& project, std::vector<Job>& jobs) {
    const fs::path art = project.content / "art";
    std::map<fs::path, std::vector<fs::path>> folders;
    std::string includes;
    for (const fs::path& file : FilesUnder(art, kDrawingExtension)) {
        if (IsInclude(file))
            includes += NameUnder(art, file) + Hash(ReadFile(file));
        else
            folders[file.parent_path()].push_back(file);
    }
    jobs.push_back({"an index even without art", [](const fs::path& out) { WriteAtlas({}, out); }});
    for (const auto& [folder, files] : folders) {
        std::string inputs = fmt::format("atlas {} {}", kPictureVersion, kPackagesVersion);
        for (const fs::path& file : files) {
            const std::string source = ReadFile(file);
            inputs += NameUnder(art, file) + Hash(source);
            if (source.find("<include") != std::string::npos) inputs += Hash(includes);
        }
        jobs.push_back(
            {inputs, [&project, sources = files](const fs::path& out) { BakeFolder(project, sources, out); }});
    }
}

void AddPropJobs(const Project& project, std::vector<Job>& jobs) {
    std::vector<fs::path> files = FilesUnder(project.content, ".yaml");
    for (const fs::path& folder : project.code) std::ranges::copy(FilesUnder(folder), std::back_inserter(files));
    std::map<fs::path, int> counts;
    for (const fs::path& file : files) {
        std::map<std::string, Place> own;
        FindPropNames(file, own);
        counts[file] = static_cast<int>(own.size());
    }
    std::ranges::stable_sort(files, {},
                             [&](const fs::path& file) { return std::pair(ClaimRank(project, file), -counts[file]); });
    std::map<std::string, Place> names;
    for (const fs::path& file : files) FindPropNames(file, names);

    // The props of one file are mostly shown together, so they share pages, in the order that the file names them:
    // a shelf of the shop or a scene's icons take one draw call. Files with few props share pages with the next.
    std::map<std::string, std::vector<std::pair<std::string, Place>>> byFile;
    for (const auto& named : names) byFile[named.second.file].push_back(named);
    std::vector<std::vector<std::pair<std::string, Place>>> pages(1);
    for (const fs::path& file : files) {
        auto& named = byFile[file.string()];
        std::ranges::sort(named, {}, [](const auto& prop) { return prop.second.line; });
        if (pages.back().size() + std::min(named.size(), kPropsAPage) > kPropsAPage) pages.emplace_back();
        for (auto& prop : named) {
            if (pages.back().size() == kPropsAPage) pages.emplace_back();
            pages.back().push_back(std::move(prop));
        }
    }
    for (const auto& group : pages) {
        if (group.empty()) continue;
        std::string inputs = fmt::format("props {} {}", kPictureVersion, kPackagesVersion);
        for (const auto& [name, place] : group) inputs += ' ' + name;
        jobs.push_back({inputs, [&project, group](const fs::path& out) {
                            std::vector<Sprite> sprites(group.size());
                            ParallelFor(group.size(), [&](size_t i) {
                                group[i].second.Blame([&] {
                                    sprites[i] = BakeSprite(FindDrawing(project, group[i].first), project.cache);
                                });
                            });
                            WriteAtlas(sprites, out);
                        }});
    }
}

Drawing FindDrawing(const Project& project, const std::string& name) {
    if (name.starts_with(kPropPrefix)) {
        const PropLibrary props(project.cache);
        const std::string prop = name.substr(kPropPrefix.size());
        props.Markup(prop);  // An unknown name is the caller's fault, not one of the drawing below.
        const std::string source = fmt::format("<svg box='{0} {0}'><prop name={1} size={0}/></svg>", kPropSize, prop);
        return ReadDrawings(ParseMarkup(source, name), name, {}, props).front();
    }
    for (fs::path stem = name; stem.has_filename(); stem = stem.parent_path()) {
        const fs::path file = project.content / "art" / (stem.string() + std::string(kDrawingExtension));
        if (!fs::exists(file)) continue;
        for (Drawing& drawing : ReadArtFile(project, file)) {
            if (drawing.name == name) return std::move(drawing);
        }
    }
    throw std::runtime_error(fmt::format("there is no picture '{}'", name));
}

}  // namespace nuvi::bake
