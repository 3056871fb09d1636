#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/bitmap.h"

namespace nuvi {

namespace gl {
class Device;
struct TextureObject;
}  // namespace gl

/// What a frame does with the baked pages that it is the first to show.
enum class UnreadPages {
    Wait,       ///< Reads them before drawing.
    HoldFrame,  ///< Reads them on other threads; until they are ready, for a few frames at most, the last frame stands.
};

/// How much of a frame is drawn.
enum class Redraw {
    Changes,  ///< Only the parts of the screen where it differs from the frame last drawn; nothing if nowhere.
    Whole,
};

/// Pixels to draw with. They reach GL when they are first drawn, so a texture also works with no display.
class Texture {
public:
    /// The page of a picture that is baked as a texture. Throws if it is missing or shares an atlas.
    static std::shared_ptr<Texture> Load(const std::string& name);
    /// A blank texture that a camera can draw into.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    explicit Texture(Bitmap bitmap);
    /// A PNG that is read only when its pixels are needed.
    explicit Texture(std::filesystem::path file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    bool IsTarget() const { return target_; }
    /// The baked page it was read from; empty for pixels made in the game.
    const std::filesystem::path& File() const { return file_; }

    /// For what a camera drew into a target, see `Camera::Photograph`.
    const Bitmap& Pixels() const;
    /// Begins to read a file's pixels on another thread, so that `Pixels` need not read them itself.
    void ReadPixelsAside() const;
    /// The pixels to change, at once; only `area` is sent to GL again. Their size must stay as it is.
    Bitmap& Edit(PixelRect area);
    Bitmap& Edit() { return Edit({0, 0, width_, height_}); }
    /// Replaces all pixels; the size may change.
    void SetPixels(Bitmap bitmap);
    /// Where a baked page has pixels, known once they have been read for GL; null before that, and for pixels made
    /// in the game, which may change.
    const Coverage* Covered() const { return coverage_ ? &*coverage_ : nullptr; }
    /// Whether GL holds every pixel as it stands here, and each is opaque. False before the first draw.
    bool KnownOpaque() const;
    /// Grows each time its pixels are changed here.
    uint64_t Edits() const { return edits_; }
    /// Names these pixels as they stand: no other texture, nor this one before or after a change, has the same.
    uint64_t Version() const { return version_; }

    // These count as they stand at the first draw.
    /// Smooth also at less than half its size. On for files, off for bitmaps, which tend to be edited.
    bool mipmaps = false;
    bool repeat = false;
    /// The most layout pixels that it is ever drawn across; zero if not known. GL holds it halved, as often as that
    /// leaves it at least a pixel for each pixel of the screen, while its pixels here stay whole for editing.
    Vec2 seenSize{0};

private:
    friend class gl::Device;
    Texture() = default;
    static uint64_t NextVersion();

    int width_ = 0;
    int height_ = 0;
    bool target_ = false;
    bool edited_ = false;  ///< Its pixels were changed here, so GL holds them at their full size.
    uint64_t edits_ = 0;
    uint64_t version_ = NextVersion();
    std::filesystem::path file_;
    mutable Bitmap bitmap_;
    mutable std::future<Bitmap> readingAside_;
    mutable PixelRect changed_;
    mutable std::shared_ptr<gl::TextureObject> uploaded_;
    mutable std::optional<Coverage> coverage_;
};

}  // namespace nuvi
