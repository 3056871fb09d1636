// How the loader fetches and decodes.
#include "colouring/loader/res_manager.h"
#include "platform/assets/assets.h"
#include "platform/assets/xml.h"
#include "platform/core/log.h"
#include "platform/storage/file_request.h"
#include "platform/storage/files.h"
#include "platform/storage/kept_files.h"

namespace nuvi {
namespace {

// FetchFile checks for this ending, and LoadingSpritesByXML then cuts off exactly its length to
// name the picture.
constexpr std::string_view kAtlasEnding = ".xml";

/// A picture's bytes, no more than its header says that it can need, so that a huge file is refused before it is
/// read. A reversed picture has its header at the end.
std::optional<std::string> ReadPicture(const std::filesystem::path& file, bool reversed) {
    const std::optional<ReadableFile> opened = ReadableFile::Open(file);
    if (!opened) return std::nullopt;
    // Limited to the file's size, so that the offset below cannot wrap round for a file shorter
    // than a header.
    const size_t count = std::min(Bitmap::kPngHeaderBytes, opened->Size());
    std::optional<std::string> header = opened->Read(reversed ? opened->Size() - count : 0, count);
    if (header && reversed) std::ranges::reverse(*header);
    // A header that cannot be read or gives no limit counts as a limit of 0, which refuses a file
    // with any bytes in it.
    if (opened->Size() > Bitmap::LargestPngFile(header.value_or("")).value_or(0)) {
        log::Info("{} is no picture that we read, or larger than its picture", file.string());
        return std::nullopt;
    }
    // The bytes come back as they are stored; RequestEitherForm turns a reversed picture round
    // before decoding it.
    return opened->Read(0, opened->Size());
}

}  // namespace

ResManager::Location ResManager::GetPath(AssetPath path) const {
    switch (path) {
        case AssetPath::PersistentData: return {persistentDataPath, searchPath};
        case AssetPath::TemporaryCache: return {temporaryCachePath, ""};
        default: return {streamingAssetPath, searchPath};
    }
}

std::string& ResManager::ReverseBytes(std::string& bytes) {
    std::ranges::reverse(bytes);
    return bytes;
}

// Fills the request itself from the packaged content, by type, and returns whether anything was
// found. An empty text file still counts as found, but a folder without sprites does not.
Task<bool> ResManager::FetchResource(Record asset) {
    if (asset->type == AssetType::Text || asset->type == AssetType::Bytes) {
        const std::optional<std::string> bytes = co_await RequestFile(Folder::Packaged, asset->url);
        (asset->type == AssetType::Text ? asset->text : asset->bytes) = bytes.value_or("");
        co_return bytes.has_value();
    }
    if (asset->type == AssetType::Sprites) {
        for (const std::string& name : Sprite::NamesUnder(asset->url)) {
            // Sprites are keyed by the last part of their name: "Tools/Brush" becomes "Brush", and
            // a name without a slash stays whole, as npos + 1 is 0. Of two names with the same
            // last part the later one wins. The nuvi:: is needed because the member LoadAsset
            // hides the free function.
            asset->sprites[name.substr(name.rfind('/') + 1)] = nuvi::LoadAsset<Sprite>(name);
        }
        co_return !asset->sprites.empty();
    }
    if (asset->type == AssetType::AudioClip) {
        const OnDemand<AudioClip> clip(asset->url);
        asset->audioClip = co_await clip.Load();
        co_return asset->audioClip != nullptr;
    }
    const OnDemand<Sprite> picture(asset->url);
    const std::shared_ptr<Sprite> sprite = co_await picture.Load();
    // Textures are reached through the sprite of that name as well; a Texture2D request keeps only
    // the texture and leaves its sprite empty.
    if (sprite) asset->texture = sprite->texture;
    if (asset->type == AssetType::Sprite) asset->sprite = sprite;
    co_return sprite != nullptr;
}

// Tries the plain file and its .txt form in turn and returns the first that yields bytes, or
// nothing if neither does. A picture that was read but cannot be decoded also ends the search: it
// comes back with the reason in `picture`, and the other form is not tried.
Task<std::optional<ResManager::File>> ResManager::RequestEitherForm(AssetPath path, std::string url, bool reversedFirst,
                                                                    bool decode) {
    const auto [folder, prefix] = GetPath(path);
    url = prefix + url;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // With reversedFirst false, attempt 0 gives false == true, so plain, and attempt 1 gives
        // false == false, so reversed. With true the order is the other way round.
        const bool reversed = reversedFirst == (attempt == 0);
        const std::optional<std::filesystem::path> where = PathIn(folder, reversed ? url + ".txt" : url);
        // A painting that the disk has not taken yet is newer than its file, and is read from nowhere else.
        std::optional<std::string> unwritten = where && folder == Folder::Data ? UnwrittenBytes(*where) : std::nullopt;
        // Everything is captured by value, because the work runs aside from the game while this
        // coroutine is suspended. It is mutable so that the unwritten bytes can be moved out
        // instead of copied.
        auto read = [where, unwritten = std::move(unwritten), reversed, decode]() mutable -> std::optional<File> {
            const bool kept = unwritten.has_value();
            std::optional<std::string> bytes = kept     ? std::move(unwritten)
                                               : !where ? std::nullopt
                                               : decode ? ReadPicture(*where, reversed)
                                                        : ReadFile(*where);
            if (!bytes) return std::nullopt;
            // Bytes that are not on disk yet carry no path. This keeps GetTexture from making a
            // texture that would later be read from the older file, or from none.
            File file{std::move(*bytes), reversed, kept ? std::nullopt : where, {}};
            if (!decode) return file;
            // Only a picture is stored with its bytes the other way round.
            if (reversed) ReverseBytes(file.bytes);
            // An exception becomes text here, so that the failure travels back with the file and
            // GetTexture can log it under its url.
            try {
                file.picture = Bitmap::DecodePng(file.bytes);
            } catch (const std::exception& error) {
                file.picture = error.what();
            }
            return file;
        };
        std::optional<File> file = co_await Aside(std::move(read));
        if (file) co_return file;
    }
    co_return std::nullopt;
}

Task<std::shared_ptr<Texture>> ResManager::RequestTexture(AssetPath path, std::string url, bool readonly) {
    std::optional<File> file = co_await RequestEitherForm(path, url, priorityLoadEncrypted, true);
    co_return file ? GetTexture(std::move(*file), url, readonly) : nullptr;
}

// Ends in one of three ways: null for a picture that did not decode, a texture that reads its file
// when drawn, or one made from the decoded pixels. The last also serves read-only requests whose
// picture was reversed or not yet written, since those have no plain file to read again. As
// decoding has been tried before this point even for read-only pictures, a broken one fails the
// load and not the first drawing.
std::shared_ptr<Texture> ResManager::GetTexture(File file, const std::string& url, bool readOnly) {
    if (const std::string* problem = std::get_if<std::string>(&file.picture)) {
        log::Warn("{} is no picture: {}", url, *problem);
        return nullptr;
    }
    // A picture that is only shown is read again from its file when it is first drawn: then only GL holds its
    // pixels, at the size that the screen needs, and not a decoded copy beside them for as long as it is shown.
    if (readOnly && !file.reversed && file.where) return std::make_shared<Texture>(*file.where);
    auto texture = std::make_shared<Texture>(std::get<Bitmap>(std::move(file.picture)));
    texture->mipmaps = true;
    return texture;
}

// Fills the request itself and returns false for any failure, which LoadingAsset then files.
// Nothing is put into the loader's maps here, so a half-filled record is never handed out by
// GetAsset.
Task<bool> ResManager::FetchFile(Record asset) {
    Trace("Start", *asset);
    if (asset->type == AssetType::Sprite || asset->type == AssetType::Texture2D) {
        asset->texture = co_await RequestTexture(asset->path, asset->url, asset->textureReadonly);
        if (!asset->texture) co_return false;
        // Repeating is for plain textures only; a sprite's texture is clamped even if the request
        // says Repeat.
        asset->texture->repeat = asset->warpMode == WarpMode::Repeat && asset->type == AssetType::Texture2D;
        if (asset->type == AssetType::Sprite) asset->sprite = asset->CreateSprite();
    } else {
        // An atlas description is tried in its plain form first, whatever priorityLoadEncrypted
        // says. Its picture still follows that setting.
        const bool isAtlas = asset->type == AssetType::Sprites;
        std::optional<File> file =
            co_await RequestEitherForm(asset->path, asset->url, priorityLoadEncrypted && !isAtlas);
        if (!file) co_return false;
        if (isAtlas) {
            // Checked before LoadingSpritesByXML, whose subtraction of the ending's length relies
            // on it.
            if (!asset->url.ends_with(kAtlasEnding)) co_return false;
            if (!co_await LoadingSpritesByXML(std::move(file->bytes), asset)) co_return false;
        } else if (asset->type == AssetType::AudioClip) {
            asset->audioClip = AudioClip::FromBytes(asset->url, std::move(file->bytes));
            if (!asset->audioClip) co_return false;
        } else {
            (asset->type == AssetType::Text ? asset->text : asset->bytes) = std::move(file->bytes);
        }
    }
    Trace("Success", *asset);
    co_return true;
}

// The picture beside the description, and then its sprites.
Task<bool> ResManager::LoadingSpritesByXML(std::string config, Record asset) {
    // "Tools.xml" has 9 characters, of which 5 are kept, giving "Tools.png" in the same folder.
    const std::string image = asset->url.substr(0, asset->url.size() - kAtlasEnding.size()) + ".png";
    asset->texture = co_await RequestTexture(asset->path, image, false);
    // The order matters: ReadSpritesByXML uses the texture's size without checking that there is a
    // texture.
    co_return asset->texture&& ReadSpritesByXML(config, *asset);
}

bool ResManager::ReadSpritesByXML(std::string_view config, Asset& asset) {
    const std::optional<XmlElement> atlas = ParseXml(config);
    if (!atlas || atlas->name != "TextureAtlas") return false;
    asset.sprites.clear();
    const Vec2 size = asset.texture->Size();
    for (const XmlElement& entry : atlas->children) {
        // A missing number becomes -1, which the check below refuses for a position and for a size
        // alike.
        const auto number = [&](const char* name) { return entry.Number(name).value_or(-1); };
        const float x = number("x"), y = number("y"), width = number("width"), height = number("height");
        // One bad entry refuses the whole atlas, though sprites made before it stay in the record.
        // On a picture 512 wide, x 500 with width 20 reaches 520 and is refused. Written as a
        // negated whole, the test also refuses NaN, for which every comparison is false.
        if (!(x >= 0 && y >= 0 && width >= 1 && height >= 1 && x + width <= size.x && y + height <= size.y))
            return false;
        std::string name = entry.Attribute("name");
        // After this, entries can be looked up only by the changed name: "tools/brush" is found as
        // "tools_brush".
        std::ranges::replace(name, '/', '_');
        // The document counts y from the top and the sprite's area from the bottom. In a picture
        // 512 high, y 10 with height 40 starts at 512 - 10 - 40 = 462. Fractions are cut off on
        // the way to whole pixels.
        const glm::ivec4 area(x, size.y - y - height, width, height);
        asset.sprites[name] = Sprite::Make(asset.texture, PixelRect{area[0], area[1], area[2], area[3]});
        asset.sprites[name]->name = name;
    }
    return true;
}

Sequence ResManager::WWWSyncLoadTexture2D(std::string url, Callback<std::shared_ptr<Texture>> onLoaded,
                                          Callback<std::string> onLoadFailed) {
    // The texture goes to the callback alone and into no record, so the receiver has to hold it,
    // and asking twice reads the file twice.
    const std::shared_ptr<Texture> texture = co_await RequestTexture(AssetPath::StreamingAssets, url, false);
    if (texture && onLoaded) onLoaded(texture);
    if (texture) co_return;
    if (debug) log::Warn("ResManager>>>>> LoadTexture2DFromStreamingAsset Fail:{}{}", searchPath, url);
    if (onLoadFailed) onLoadFailed(searchPath + url);
}

void ResManager::LoadTexture2DFromStreamingAsset(std::string url, Callback<std::shared_ptr<Texture>> onLoaded,
                                                 Callback<std::string> onLoadFailed) {
    Start(WWWSyncLoadTexture2D(std::move(url), std::move(onLoaded), std::move(onLoadFailed)));
    log::Debug("HER|EEEE");
}

void ResManager::LoadSpriteFromStreamingAsset(std::string url, Callback<std::shared_ptr<Sprite>> onLoaded, Vec2 pivot,
                                              Callback<std::string> onLoadFailed) {
    // Copies the callback and the pivot, as the texture arrives after this call has returned.
    const auto wrap = [=](std::shared_ptr<Texture> texture) {
        if (onLoaded) onLoaded(Sprite::Make(std::move(texture), pivot));
    };
    LoadTexture2DFromStreamingAsset(std::move(url), wrap, std::move(onLoadFailed));
}

}  // namespace nuvi
