/*
 * Finds content files, parses them as YAML and keeps the places, nodes and config it has worked
 * out in one `ContentCache`. A request goes from `Config` or `Yaml` down through `RawYaml` and
 * `Require` to `Find`, and stops at the first cache that knows the answer, so a file changed after
 * that is not read again. Apart from this, `CheckLater` and `CheckDeeply` share the list `checks`,
 * which exists only while a deep check runs.
 */
#include "platform/assets/content.h"

#include "platform/core/expand.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

struct ContentCache : System {
    // A miss is kept too, as an empty optional, so a file that appears after the first lookup
    // stays unfound.
    std::map<std::string, std::optional<fs::path>, std::less<>> places;
    std::unordered_map<std::string, Node> raw;
    std::unordered_map<std::string, Node> expanded;
    Node config;
    std::optional<std::vector<std::function<void()>>> checks;
};

/// Fails unless `own` has the shape of `base`, the content's own config: the same keys, each with a value of the same
/// kind, and a number where that has one. An empty list takes any items.
void CheckShape(const Node& base, const Node& own, const std::string& where) {
    const auto fail = [&](std::string_view why) { own.Fail(fmt::format("the setting {} {}", where, why)); };
    if (base.IsMap()) {
        if (!own.IsMap()) fail("needs keys and values");
        for (const auto& [key, value] : own.Entries()) {
            const Node& known = base[key];
            if (!known) own.Fail(fmt::format("{}{} is no setting", where.empty() ? "" : where + ".", key));
            // `where` grows on the way down: the key `volume` inside `audio` is reported as
            // `audio.volume`.
            CheckShape(known, value, where.empty() ? key : where + "." + key);
        }
    } else if (base.IsList()) {
        if (!own.IsList()) fail("needs a list");
        if (base.Items().empty()) return;
        // The first item of the base list is the pattern for each own item, so the two lists may
        // differ in length.
        for (const Node& item : own.Items()) CheckShape(base.Items().front(), item, where + " item");
    } else if (base.IsScalar()) {
        if (!own.IsScalar()) fail("needs a single value");
        if (base.IsNumber() && !own.IsNumber()) fail("needs a number");
    }
}

}  // namespace

std::optional<fs::path> Content::Find(std::string_view path) {
    auto& places = Use<ContentCache>().places;
    if (const auto known = places.find(path); known != places.end()) return known->second;
    std::optional<fs::path>& place = places[std::string{path}];
    for (const fs::path& folder : Run::Current().Setup().contentFolders) {
        // Folders are tried in their order, and `!place` keeps the first hit, so an earlier folder
        // hides the same path in a later one. With the error code, a path that cannot be examined
        // counts as a miss instead of throwing.
        if (std::error_code error; !place && fs::is_regular_file(folder / path, error)) place = folder / path;
    }
    return place;
}

fs::path Content::Require(std::string_view path) {
    if (auto place = Find(path)) return *place;
    throw ContentError(fmt::format("the content has no file {}", path));
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Run::Current().Setup().contentFolders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            // `extension` must include the dot, as in ".yaml". The set sorts the paths and merges
            // a path that several roots have.
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

Node Content::RawYaml(const std::string& path) {
    auto& raw = Use<ContentCache>().raw;
    // The right side is evaluated before the entry is made, so a file that is missing or fails to
    // parse leaves no empty node for later calls to return.
    if (!raw.contains(path)) raw[path] = Node::ParseFile(Require(path));
    return raw[path];
}

Node Content::Yaml(const std::string& path) {
    auto& expanded = Use<ContentCache>().expanded;
    if (!expanded.contains(path)) expanded[path] = Expand(RawYaml(path));
    return expanded[path];
}

Node Content::Config() {
    Node& config = Use<ContentCache>().config;
    if (!config) {
        const fs::path& file = Run::Current().Setup().configFile;
        const Node own = file.empty() ? Node{} : Node::ParseFile(file);
        // This comes before the merge, while `own` still holds only the run's settings and a
        // failure can point at the node at fault.
        if (own) CheckShape(RawYaml("config.yaml"), own, "");
        config = own ? Merge(RawYaml("config.yaml"), own) : RawYaml("config.yaml");
    }
    return config;
}

void Content::CheckLater(std::function<void()> check) {
    if (auto& checks = Use<ContentCache>().checks) checks->push_back(std::move(check));
}

void Content::CheckDeeply(const std::function<void()>& load) {
    auto& checks = Use<ContentCache>().checks.emplace(1, load);
    // A check may append to `checks` as it runs, so the loop goes by index and reads the size anew
    // each time. It runs a copy, because growth can move the vector's functions, including the one
    // being run.
    for (size_t i = 0; i < checks.size(); ++i) Guarded(std::function(checks[i]));
    Use<ContentCache>().checks.reset();
}

}  // namespace nuvi
