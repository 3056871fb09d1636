#pragma once

#include <future>

#include "platform/render/painting.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace nuvi {

class Text;

enum class Painter_BrushMode { PAINT, DECAL, CLEANER };

/// The canvas of the make-up case: a layer of her face that is kept as a picture between visits.
/// The canvas as the data folder had it, and why it could not be read.
struct StoredCanvas {
    std::optional<Bitmap> canvas;
    std::string fault;
};

class TexturePainter : public Component {
public:
    static void Describe(Schema<TexturePainter>& schema) { NUVI_FIELDS(schema, brushCursor, cursorPaint, cursorDecal); }

    /// Shows under the finger where a dragged tool meets her.
    Ref<Object> brushCursor;
    Asset<Sprite> cursorPaint;
    Asset<Sprite> cursorDecal;
    Painter_BrushMode mode = Painter_BrushMode::PAINT;
    /// What a decal prints.
    Asset<Sprite> decal;

    void SetBrushMode(Painter_BrushMode newMode);
    /// The brush's radius, as a share of the canvas; the cursor grows to match it.
    void SetSizeBrush(float radius);
    /// Paints, or prints decals, along the way that the finger went in this frame. Gives whether the finger was
    /// on her.
    bool Stamp(const Brush& brush);
    /// Writes the canvas in the background, if it has changed.
    void SaveTexture();
    /// Puts the stored canvas on her, once its read, begun with the room, is done.
    void TakeCanvas();

    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    bool PrintDecal(float width);

    Ref<PaintableTexture> layer_;
    /// What the writing thread reads. Made on entry, since filling fresh memory of this size would hold up a frame.
    std::shared_ptr<Bitmap> snapshot_;
    /// The stored canvas, until it is on her face.
    std::future<StoredCanvas> reading_;
    int brushCounter = 0;
    bool changed_ = false;
    /// Stamped in this frame; the cursor hides in a frame without.
    bool stamped_ = false;
    /// Where the last decal was printed, in layout pixels, so that a drag prints a row of them and not a smear.
    std::optional<Vec2> lastDecal_;
};

/// Shows which of the painter's modes is on, as a mark and in words.
class GUIManager : public Component {
public:
    static void Describe(Schema<GUIManager>& schema) { NUVI_FIELDS(schema, painter, marks, modeName, orange, purple); }

    Ref<TexturePainter> painter;
    /// One for each mode, in the order of `Painter_BrushMode`; the one of the mode that is on shows.
    std::vector<Ref<Object>> marks;
    /// The mode's name after the scene's "Mode:", in the colour that `guiTextMode` gives it.
    Ref<Text> modeName;
    /// What the markup's colour words stand for, as the scene gives them from the palette.
    Color orange = kWhite;
    Color purple = kWhite;
    Painter_BrushMode brushMode = Painter_BrushMode::PAINT;
    /// The mode in words, with the markup of its looks.
    std::string guiTextMode;

    /// 2 is the cleaner and 0 decals; anything else paints.
    void SetBrushMode(int newMode);
};

/// A colour wheel: hue around it, paler toward the middle, red to the right. Beside it lies a palette.
class ColorSelector : public Component {
public:
    static void Describe(Schema<ColorSelector>& schema);

    /// The last that was made: the painter asks it for the colour.
    static inline Ref<ColorSelector> myslf;
    Ref<Object> preview;
    std::vector<Color> ListOfColors;
    Color finalColor = kWhite;
    /// Told of each colour that a finger picks, on the wheel or the palette.
    std::function<void(Color)> picked;

    static Color GetColor() { return myslf ? myslf->finalColor : kWhite; }
    /// A colour of the palette.
    void SetColor(int i);
    void SetColorCurrect(Color color);

    void OnCreate() override { myslf = this; }
    void OnPointerDown() override { OnPointerDrag(); }
    void OnPointerDrag() override;

private:
    void Pick(Color color);
};

}  // namespace nuvi
