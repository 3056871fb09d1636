#pragma once

#include <optional>
#include <utility>

#include "platform/render/bitmap.h"

namespace nuvi {

/// What a stamp writes.
struct Ink {
    Rgba color;
    bool erases = false;
    /// Writes the colour picture's own pixels in place of `color`.
    bool reveals = false;
    /// Only pixels of this colour in the colour picture take paint. The eraser and the pen ignore it.
    std::optional<Rgba> region;
};

/// The child's painting over a colour picture, whose regions each have one colour. For one thread at a time.
class PaintLayer {
public:
    /// Clear at first.
    explicit PaintLayer(Bitmap source) : source_(std::move(source)), pixels_(source_.width, source_.height) {}

    /// Never changes, so any thread may read it.
    const Bitmap& Source() const { return source_; }
    const Bitmap& Pixels() const { return pixels_; }
    /// What was written since the last call.
    PixelRect TakeChanged() { return std::exchange(changed_, {}); }

    /// Takes the pixels of a picture of its own size. Without one it becomes clear, and keeps its hidden colours.
    void Reset(const Bitmap* picture);
    /// A whole disc: near an edge it is pushed inward.
    void DrawCircle(int x, int y, int radius, const Ink& ink);
    /// A square pen from that corner on, turned by half a turn. With `blends` its alpha mixes, else it only selects.
    void PaintByPen(int startX, int startY, const Bitmap& pen, bool blends, const Ink& ink);
    void DrawTexture(int startX, int startY, const Bitmap& image, bool erases);
    /// All that hangs together with that pixel in the colour picture, by sides and not by corners.
    void Fill(int x, int y, Rgba color, bool erases);

private:
    template <class Write>
    void Stamp(int startX, int startY, const Bitmap& image, Write write);
    void Touch(PixelRect area) { changed_ = changed_.Unite(area.Intersect(pixels_.Bounds())); }

    Bitmap source_;
    Bitmap pixels_;
    PixelRect changed_;
};

}  // namespace nuvi
