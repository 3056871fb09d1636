/*
 * Answers requests for textures, sprites, sounds and text from what is already known, or fetches
 * them with a limited number of loads at a time. LoadAsset first tries Recall, then either waits
 * for a load of the same key that is under way or starts LoadingAsset, which files the outcome
 * under loaded or failed and calls back. The Key, source name plus url, ties the three collections
 * together. LoadGroup only counts the answers of single loads. Disposal empties the records
 * themselves, so whoever still holds one sees its results go.
 */
#include "colouring/loader/res_manager.h"

#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace nuvi {

void ResManager::Describe(Schema<ResManager>& schema) {
    NUVI_FIELDS(schema, searchPath, disposeAssetsOnSceneLoad, priorityLoadEncrypted, maxLoadingCount, debug);
}

void ResManager::OnCreate() {
    if (!Claim("[ResManager]")) return;
    // A limit of 0 would keep LoadingAsset waiting for a free slot for ever, so it becomes 1.
    maxLoadingCount = std::clamp(maxLoadingCount, 1, 20);
    Scenes::OnLoaded(this, [this](const std::string&) {
        // A scene that is added beside others leaves the assets alone, since the others may still
        // show them.
        if (disposeAssetsOnSceneLoad && Scenes::Count() == 1) DisposeAll(false);
    });
}

std::string ResManager::GetPathName(AssetPath path) {
    switch (path) {
        case AssetPath::StreamingAssets: return "StreamingAssets";
        case AssetPath::PersistentData: return "PersistentData";
        case AssetPath::TemporaryCache: return "TemporaryCache";
        default: return "Resources";
    }
}

ResManager::Record ResManager::GetAsset(const std::string& url, AssetPath path) const {
    const auto found = m_LoadedKV.find(GetPathName(path) + url);
    return found == m_LoadedKV.end() ? nullptr : found->second;
}

bool ResManager::Recall(const Record& asset, const Callback<Record>& onLoaded, const Callback<Record>& onLoadFailed) {
    // Failures are looked up before results, so a remembered failure answers without touching the
    // disk until RemoveFailedAsset, ClearFailedAssets or DisposeAll forgets it.
    if (m_LoadFailedKV.contains(asset->Key())) {
        if (onLoadFailed) onLoadFailed(asset);
        return true;
    }
    const Record known = GetAsset(asset->url, asset->path);
    if (!known) return false;
    if (known->textureReadonly != asset->textureReadonly) {
        log::Error("ResManager>>>>> {} was already loaded with a different textureReadonly", asset->url);
    }
    // The caller gets the record of the first request, not its own, which stays empty. Results
    // must therefore be read from the callback's argument or through GetAsset.
    if (onLoaded) onLoaded(known);
    return true;
}

void ResManager::LoadAsset(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed) {
    if (Recall(asset, onLoaded, onLoadFailed)) return;
    const bool underWay = m_LoadingAssets.contains(asset->Key());
    Start(underWay ? WaitLoad(asset, onLoaded, onLoadFailed) : LoadingAsset(asset, onLoaded, onLoadFailed));
}

Sequence ResManager::WaitLoad(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed) {
    while (m_LoadingAssets.contains(asset->Key())) co_await NextFixedStep();
    LoadAsset(asset, onLoaded, onLoadFailed);  // Fetches again if the first caller has disposed of it already.
}

Sequence ResManager::LoadingAsset(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed) {
    while (m_CurrentCount >= maxLoadingCount) co_await NextFrame();
    // Asked again, because another request may have settled the same key while this one waited for
    // a slot.
    if (Recall(asset, onLoaded, onLoadFailed)) co_return;

    CountLoads(+1);
    m_LoadingAssets.insert(asset->Key());
    Task<bool> fetch = asset->path == AssetPath::Resources ? FetchResource(asset) : FetchFile(asset);
    bool loaded = false;
    try {
        loaded = co_await std::move(fetch);
    } catch (const std::exception& error) {
        // A file that fails in any way fails alone: the group that waits for it still arrives.
        log::Error("{} cannot be loaded: {}", asset->url, error.what());
    }
    // The key leaves the set before the outcome is filed, but nothing suspends in between, so
    // those in WaitLoad find the outcome when they next look. The slot itself is given back only
    // after the callback has run.
    m_LoadingAssets.erase(asset->Key());
    if (loaded) {
        HandleLoadedAsset(asset, onLoaded);
    } else {
        HandleAssetFail(asset, onLoadFailed);
    }
    CountLoads(-1);
}

void ResManager::HandleLoadedAsset(const Record& asset, const Callback<Record>& onLoaded) {
    m_LoadedKV[asset->Key()] = asset;
    m_LoadFailedKV.erase(asset->Key());
    if (onLoaded) Guard([&] { onLoaded(asset); });
}

// A failure is remembered: the same request fails at once until it is forgotten.
void ResManager::HandleAssetFail(const Record& asset, const Callback<Record>& onLoadFailed) {
    Trace("error", *asset);
    m_LoadFailedKV.insert(asset->Key());
    if (onLoadFailed) Guard([&] { onLoadFailed(asset); });
}

void ResManager::LoadGroup(Group assetGroup, Callback<const Group&> onLoaded,
                           Callback<const Group&, float> onProgress) {
    const auto results = std::make_shared<Group>(assetGroup);
    const auto arrived = std::make_shared<size_t>(0);
    const auto count = [=](const Record&) {
        ++*arrived;
        if (onProgress) onProgress(*results, static_cast<float>(*arrived) / results->size());
        if (onLoaded && *arrived == results->size()) onLoaded(*results);
    };
    // Successes fill the slots by arrival: if the second of two files comes first, it lands in
    // slot 0. A failure only counts, and leaves its slot as it was.
    const auto keep = [=](const Record& loaded) { count((*results)[*arrived] = loaded); };
    // The loop walks the parameter and not *results, because a known asset answers at once and
    // writes into *results while the loop still runs.
    for (const Record& asset : assetGroup) LoadAsset(asset, keep, count);
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
    // This copy of the pointer keeps the record alive after it leaves the map, so that its results
    // can be cleared while the request fields stay.
    const Record asset = GetAsset(url, path);
    if (!asset) return;
    m_LoadedKV.erase(asset->Key());
    *asset = {asset->url, asset->type, asset->path, asset->cached, asset->textureReadonly, asset->warpMode};
}

void ResManager::DisposeAsset(const std::shared_ptr<Texture>& texture) {
    const auto holder = std::ranges::find(m_LoadedKV, texture, [](const auto& row) { return row.second->texture; });
    // A null texture would match the first record that has none, such as a text, and so must be
    // ruled out here.
    if (texture && holder != m_LoadedKV.end()) DisposeAsset(holder->second->url, holder->second->path);
}

void ResManager::DisposeAll(bool containCache) {
    // Stopped loads never reach their own clean-up, so the count and the set of running keys are
    // reset by hand below. Otherwise their slots would stay taken and later requests for those
    // keys would wait for ever.
    StopSequences();
    m_CurrentCount = 0;
    // Walks a copy, since DisposeAsset erases from the map itself.
    for (const auto& [key, asset] : std::map(m_LoadedKV)) {
        if (containCache || !asset->cached) DisposeAsset(asset->url, asset->path);
    }
    m_LoadingAssets.clear();
    m_LoadFailedKV.clear();
}

void ResManager::CountLoads(int change) {
    m_CurrentCount += change;
    if (debug) log::Debug("ResManager>>>>> Load CurrentCount :{}", m_CurrentCount);
}

void ResManager::Trace(std::string_view step, const Asset& asset) const {
    if (debug) log::Debug("ResManager>>>>> Load {} :{}->{}", step, asset.pathName(), asset.url);
}

}  // namespace nuvi
