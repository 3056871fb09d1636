#pragma once

#include "platform/render/painting.h"
#include "platform/scene/schema.h"

namespace nuvi {

/// The canvas of the make-up case: a layer of her face that is kept as a picture between visits.
class TexturePainter : public Component {
public:
    /// Paints along the way that the finger went in this frame. Gives whether any of it landed.
    bool Stamp(const Brush& brush);
    /// Writes the canvas in the background, if it has changed.
    void SaveTexture();

    void OnStart() override;
    void OnQuit() override;

private:
    Ref<PaintableTexture> layer_;
    /// What the writing thread reads. Made on entry, since filling fresh memory of this size would hold up a frame.
    std::shared_ptr<Bitmap> snapshot_;
    int brushCounter = 0;
    bool changed_ = false;
};

/// A colour wheel: hue around it, paler toward the middle, red to the right.
class ColorSelector : public Component {
public:
    static void Describe(Schema<ColorSelector>& schema) { NUVI_FIELDS(schema, preview); }

    Ref<Object> preview;
    /// Told of each colour that a finger picks.
    std::function<void(Color)> picked;

    void SetColorCurrect(Color color);

    void OnPointerDown() override { OnPointerDrag(); }
    void OnPointerDrag() override;
};

}  // namespace nuvi
