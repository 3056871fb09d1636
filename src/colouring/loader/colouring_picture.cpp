/*
 * Turns a level and a picture number into three file names, asks the loader for those files, and
 * later finds the loaded textures again by the same names. Requests must have gone through
 * LoadGroup and arrived before LineArt, ColorPicture, Painting or ShowOn can give anything. No
 * texture is kept here: each getter looks it up in ResManager, so disposing of an asset there
 * empties the getter too.
 */
#include "colouring/loader/colouring_picture.h"

#include "platform/core/log.h"
#include "platform/storage/file_request.h"
#include "platform/storage/kept_files.h"

namespace nuvi {
namespace {

using enum ResManager::AssetPath;

ResManager::Record CreateAsset(std::string url, ResManager::AssetPath path, bool textureReadonly) {
    return std::make_shared<ResManager::Asset>(ResManager::Asset{.url = std::move(url),
                                                                 .type = ResManager::AssetType::Texture2D,
                                                                 .path = path,
                                                                 .textureReadonly = textureReadonly});
}

Asset<Texture> Loaded(const std::string& url, ResManager::AssetPath path) {
    const ResManager::Record asset = ResManager::Instance().GetAsset(url, path);
    return asset ? asset->texture : nullptr;
}

}  // namespace

std::string ColouringPicture::Stem() const {
    // Only the scene part pads the level: level 3, picture 2 gives "Lv3/Draw_Scene03_Article02".
    // The 0 before the picture number is fixed text, so numbers are meant to stay within 1 to 9.
    return fmt::format("Lv{}/Draw_Scene{}_Article0{}", level, GlobalManager::FormatNumber(level), number);
}

std::filesystem::path ColouringPicture::PaintingFile() const { return PathIn(Folder::Data, PaintingPath()).value(); }

ResManager::Group ColouringPicture::Requests(bool toPaintOn) const {
    ResManager::Group group{CreateAsset(LinePath(), StreamingAssets, true),
                            CreateAsset(ColorPath(), StreamingAssets, !toPaintOn)};
    // A painting is asked for only if it is on disk or still waiting to be written. Asking for an
    // absent one would leave a remembered failure, which would still answer after the child had
    // saved a painting.
    if (std::error_code ignored; std::filesystem::exists(PaintingFile(), ignored) || UnwrittenBytes(PaintingFile())) {
        group.push_back(CreateAsset(PaintingPath(), PersistentData, !toPaintOn));
    }
    return group;
}

Asset<Texture> ColouringPicture::LineArt() const { return Loaded(LinePath(), StreamingAssets); }
Asset<Texture> ColouringPicture::ColorPicture() const { return Loaded(ColorPath(), StreamingAssets); }
Asset<Texture> ColouringPicture::Painting() const {
    Asset<Texture> painting = Loaded(PaintingPath(), PersistentData);
    const Asset<Texture> colours = ColorPicture();
    return painting && colours && painting->Size() == colours->Size() ? painting : nullptr;
}

void ColouringPicture::DisposePainting() const { ResManager::Instance().DisposeAsset(PaintingPath(), PersistentData); }

void ColouringPicture::ShowOn(Material& material) const {
    // Without line art or colours the material stays untouched. A missing painting leaves _DrawTex
    // as it was, so a caller that reuses a material clears that slot first.
    if (!LineArt() || !ColorPicture()) return log::Error("The picture {} is missing", LinePath());
    material.SetTexture("_LineTex", LineArt());
    material.SetTexture("_ColorTex", ColorPicture());
    if (Painting()) material.SetTexture("_DrawTex", Painting());
}

}  // namespace nuvi
