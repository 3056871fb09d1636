/*
 * Splits one large icon file into a cached folder with a small SVG file for each prop, and looks
 * props up there by file name. Markup and Search both get the folder through Folder, which hands
 * SplitLibrary to the cache as the way to fill it. When a name is unknown, Markup ranks the names
 * that Search gives and puts the nearest into its error.
 */
#include "bake/picture/props.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>

#include "bake/core/build_info.h"
#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

constexpr size_t kSuggestions = 6;

void SplitLibrary(const fs::path& folder) {
    const auto library =
        nlohmann::json::parse(ReadFile(fs::path(kPackagesFolder) / "@iconify-json/fluent-emoji/icons.json"));
    // Centres the icon on the origin; one without a size of its own is moved by -16 both ways. The
    // flip stands left of the move, so it acts after it and mirrors the icon about its own middle.
    const auto write = [&](const std::string& name, const nlohmann::json& icon, bool flipped) {
        WriteFile(folder / name,
                  fmt::format(R"svg(<g transform="scale({} 1)translate({} {})">{}</g>)svg", flipped ? -1 : 1,
                              icon.value("width", PropLibrary::kSize) / -2,
                              icon.value("height", PropLibrary::kSize) / -2, icon.at("body").get<std::string>()));
    };
    const auto& icons = library.at("icons");
    for (const auto& [name, icon] : icons.items()) write(name, icon, false);
    // Each alias gets a full copy, so a lookup need not know about aliases. One whose parent is
    // not itself an icon is left out.
    for (const auto& [name, alias] : library.at("aliases").items()) {
        const auto parent = icons.find(alias.at("parent").get<std::string>());
        if (parent != icons.end()) write(name, *parent, alias.value("hFlip", false));
    }
}

// Counts the letters to insert, delete or replace, with a single row: row[i] is the distance from
// the part of `a` read so far to the first i letters of `b`.
int EditDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        int diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            // The exchange hands on the old row[i], which is the diagonal neighbour of the next
            // cell.
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])}));
        }
    }
    return row.back();
}

/// Smaller for a name that shares a word with the wanted one or is spelled nearly like it.
int Remoteness(const std::string& wanted, const std::string& name) {
    int remoteness = EditDistance(wanted, name);
    // A shared word outweighs close spelling: for "apple", "red-apple" gets 4-12=-8 and beats
    // "ample" with 1.
    for (const std::string& word : Split(wanted, "-")) {
        if (word.size() > 2 && name.find(word) != std::string::npos) remoteness -= 12;
    }
    return remoteness;
}

}  // namespace

fs::path PropLibrary::Folder() const {
    // Shared by all instances, since callers make their own and work in parallel; the others wait
    // while one fills the folder.
    static std::mutex onlyOneSplits;
    const std::lock_guard lock(onlyOneSplits);
    return cache_.Get(fmt::format("prop library {}", kPackagesVersion), SplitLibrary);
}

std::string PropLibrary::Markup(const std::string& name) const {
    const fs::path file = Folder() / name;
    // A slash would lead out of the flat folder, and an empty name gives the folder itself, which
    // is no regular file.
    if (name.find('/') == std::string::npos && fs::is_regular_file(file)) return ReadFile(file);
    std::vector<std::string> near = Search("");
    std::ranges::partial_sort(near, near.begin() + kSuggestions, {},
                              [&](const auto& other) { return Remoteness(name, other); });
    near.resize(kSuggestions);
    throw std::runtime_error(fmt::format("there is no prop '{}'; near it are {}", name, fmt::join(near, ", ")));
}

std::vector<std::string> PropLibrary::Search(const std::string& word) const {
    std::vector<std::string> names;
    const fs::path folder = Folder();
    for (const fs::path& file : FilesUnder(folder)) {
        const std::string name = file.filename();
        // The ending alone does not make a tone: "traffic-light" stays unless "traffic-dark" lies
        // beside it. A name that ends in "-dark" is its own proof and is left out.
        const bool isTone = std::ranges::any_of(std::array{"-light", "-medium", "-dark"}, [&](const char* tone) {
            return name.ends_with(tone) && fs::exists(folder / (name.substr(0, name.rfind(tone)) + "-dark"));
        });
        if (!isTone && name.find(word) != std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace nuvi::bake
