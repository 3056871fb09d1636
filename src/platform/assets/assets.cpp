#include "platform/assets/assets.h"

#include <malloc.h>

#include "platform/scene/run.h"

namespace nuvi {
namespace {

struct AssetCache : System {
    struct Entry {
        std::shared_ptr<void> asset;
        bool keep;
    };
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

}  // namespace

std::shared_ptr<void> Assets::Load(const std::type_info& type, const std::string& name, Loader loader, bool keep) {
    auto& entries = Use<AssetCache>().entries;
    const std::pair<std::type_index, std::string> key{type, name};
    if (const auto found = entries.find(key); found != entries.end()) return found->second.asset;
    std::shared_ptr<void> asset = loader(name);
    entries[key] = {asset, keep};
    return asset;
}

void Assets::UnloadUnused() {
    const auto unused = [](const auto& pair) { return !pair.second.keep && pair.second.asset.use_count() <= 1; };
    // Again, since a dropped asset may have been all that held another.
    while (std::erase_if(Use<AssetCache>().entries, unused) > 0) continue;
    // Pictures are large and are read on several threads, which leaves the freed memory spread over the
    // allocator's arenas; give it back, or the game keeps the most that any scene ever needed.
    malloc_trim(0);
}

int Assets::LoadedCount() { return static_cast<int>(Use<AssetCache>().entries.size()); }

void FailToLoad(const Node& node, const std::exception& error) { node.Fail(error.what()); }

}  // namespace nuvi
