#pragma once

#include <set>
#include <variant>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"
#include "platform/storage/file_request.h"
#include "services/instance.h"

namespace nuvi {

/// The colouring book's loader. It keeps results and failures by source and path, until a scene replaces all others.
/// Any image in a folder may also be stored as NAME.txt, with its bytes in reverse order.
class ResManager : public Lasting<ResManager> {
public:
    enum class AssetPath { StreamingAssets, Resources, PersistentData, TemporaryCache };
    enum class WarpMode { Clamp, Repeat };
    enum class AssetType { Sprite, Texture2D, Sprites, AudioClip, Text, Bytes };

    /// A request, and then its result.
    struct Asset {
        std::string url;
        AssetType type = AssetType::Sprite;
        AssetPath path = AssetPath::StreamingAssets;
        /// Stays when a scene replaces all others.
        bool cached = false;
        /// It is only shown; nobody reads its pixels.
        bool textureReadonly = true;
        /// How a texture's picture is read past its edges.
        WarpMode warpMode = WarpMode::Clamp;

        std::map<std::string, std::shared_ptr<Sprite>> sprites;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<AudioClip> audioClip;
        std::string text;
        std::string bytes;

        std::string pathName() const { return GetPathName(path); }
        std::string Key() const { return pathName() + url; }
        std::shared_ptr<Sprite> CreateSprite(Vec2 pivot = {0.5f, 0.5f}) const {
            return texture ? Sprite::Make(texture, pivot) : nullptr;
        }
        void Dispose() { Instance().DisposeAsset(url, path); }
    };
    using Record = std::shared_ptr<Asset>;
    using Group = std::vector<Record>;
    template <class... Values>
    using Callback = std::function<void(Values...)>;

    static void Describe(Schema<ResManager>& schema);
    /// The class that was chosen on the select page.
    static inline PerRun<int> LevelClicked{0};

    /// Stands before every path in the packaged and the data folder.
    std::string searchPath;
    bool disposeAssetsOnSceneLoad = true;
    /// Tries the reversed form of a file first.
    bool priorityLoadEncrypted = false;
    int maxLoadingCount = 5;
    bool debug = true;

    /// The folders of the sources: the game's own content, what the child made, and what may be thrown away.
    static constexpr Folder streamingAssetPath = Folder::Packaged;
    static constexpr Folder persistentDataPath = Folder::Data;
    static constexpr Folder temporaryCachePath = Folder::Cache;
    /// Where a source's files lie: a folder, and the path within it that stands before every url.
    struct Location {
        Folder folder;
        std::string prefix;
    };
    Location GetPath(AssetPath path) const;
    static std::string GetPathName(AssetPath path);
    static std::string& ReverseBytes(std::string& bytes);
    /// Cuts `asset.texture` up as a "TextureAtlas" document says. False for a malformed one.
    static bool ReadSpritesByXML(std::string_view config, Asset& asset);

    /// Exactly one of the two is called, at once or later, unless `DisposeAll` comes first.
    void LoadAsset(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed = {});
    /// `onLoaded` comes after the last result, failures included; never for an empty group. Successes are written
    /// into the group in the order of arrival, so read them back with `GetAsset`.
    void LoadGroup(Group assetGroup, Callback<const Group&> onLoaded, Callback<const Group&, float> onProgress = {});
    Record GetAsset(const std::string& url, AssetPath path) const;

    // These two pass the cache and its limit by.
    void LoadTexture2DFromStreamingAsset(std::string url, Callback<std::shared_ptr<Texture>> onLoaded,
                                         Callback<std::string> onLoadFailed = {});
    void LoadSpriteFromStreamingAsset(std::string url, Callback<std::shared_ptr<Sprite>> onLoaded, Vec2 pivot,
                                      Callback<std::string> onLoadFailed = {});

    void DisposeAsset(const std::string& url, AssetPath path);
    void DisposeAsset(const std::shared_ptr<Texture>& texture);
    void DisposeAsset(const std::shared_ptr<Sprite>& sprite) { DisposeAsset(sprite ? sprite->texture : nullptr); }
    void RemoveFailedAsset(const std::string& url, AssetPath path) { m_LoadFailedKV.erase(GetPathName(path) + url); }
    void ClearFailedAssets() { m_LoadFailedKV.clear(); }
    /// Also stops every load; their callbacks never come.
    void DisposeAll(bool containCache);

    void OnCreate() override;

private:
    struct File {
        std::string bytes;
        bool reversed;
        std::optional<std::filesystem::path> where;
        /// A picture's pixels, decoded beside the game when asked for, or why they cannot be.
        std::variant<Bitmap, std::string> picture;
    };

    /// Answers from what is known already, if anything is.
    bool Recall(const Record& asset, const Callback<Record>& onLoaded, const Callback<Record>& onLoadFailed);
    Sequence WaitLoad(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed);
    Sequence LoadingAsset(Record asset, Callback<Record> onLoaded, Callback<Record> onLoadFailed);
    void HandleLoadedAsset(const Record& asset, const Callback<Record>& onLoaded);
    void HandleAssetFail(const Record& asset, const Callback<Record>& onLoadFailed);
    /// Past the records: either form of a packaged picture.
    Sequence WWWSyncLoadTexture2D(std::string url, Callback<std::shared_ptr<Texture>> onLoaded,
                                  Callback<std::string> onLoadFailed);
    Task<bool> FetchResource(Record asset);
    Task<bool> FetchFile(Record asset);
    Task<bool> LoadingSpritesByXML(std::string config, Record asset);
    /// With `decode`, also decodes the picture on the reading thread.
    Task<std::optional<File>> RequestEitherForm(AssetPath path, std::string url, bool reversedFirst,
                                                bool decode = false);
    /// With `readonly`, a plain file's pixels are not kept beside GL's copy.
    Task<std::shared_ptr<Texture>> RequestTexture(AssetPath path, std::string url, bool readonly);
    /// The texture of a fetched picture; `url` names it in the log.
    static std::shared_ptr<Texture> GetTexture(File file, const std::string& url, bool readOnly);
    void CountLoads(int change);
    void Trace(std::string_view step, const Asset& asset) const;

    std::map<std::string, Record> m_LoadedKV;
    std::set<std::string> m_LoadFailedKV;
    std::set<std::string> m_LoadingAssets;
    int m_CurrentCount = 0;
};

}  // namespace nuvi
