#pragma once

#include "colouring/paint/paint_worker.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"

namespace nuvi {

class SpriteRenderer;

/// Turns touches on its object's collider into strokes and fills of a paint layer, which a texture shows.
/// An empty camera means the main one.
class Painter : public Component {
public:
    enum class BrushType { CustomBrush, SolidCircle };
    enum class PaintType {
        Scribble,          ///< reveals the colour picture
        DrawLine,          ///< writes `paintColor`
        DrawColorfulLine,  ///< the same, drifting through `paintColorful`
    };
    static void Describe(Schema<Painter>& schema);

    BrushType brushType = BrushType::SolidCircle;
    PaintType paintType = PaintType::Scribble;
    /// The colour picture.
    Asset<Texture> source;
    Asset<Texture> pen;
    bool penAlphaEnable = true;
    /// From stamp to stamp, in texture coordinates.
    float lerpDamp = 0.01f;
    bool isEraser = false;
    Rgba paintColor{255, 0, 0, 255};
    std::vector<Color> paintColorful;
    float colorChangeRate = 1;
    /// A stroke stays in the region where it began; the bucket works only so.
    bool haveMaskColor = false;
    /// The disc's radius, or the pen's width.
    int brushSize = 16;
    bool isAutoInit = false;
    bool initShowPic = false;

    /// `drawnTex` is a painting to go on with; one of another size is ignored.
    void Init(bool isShowPicture, Asset<Texture> drawnTex = {});
    void ClearImage(bool isShowPicture, Asset<Texture> drawnTex = {});
    bool isInited() const { return worker_ != nullptr; }
    Rgba downColor() const { return _downColor; }
    const Asset<Texture>& paintTexture() const { return _baseTexture; }
    /// With every stroke and fill so far.
    const Bitmap& paintBytes() { return worker_->Finished().Pixels(); }

    /// One point of a stroke, on a sprite or on a mesh.
    void DrawSpriteGraphics(Vec2 screenPos, Ref<Camera> camera = {}) { StrokeTo(SpriteUvAt(screenPos, camera)); }
    void DrawGraphics(Vec2 screenPos, Ref<Camera> camera = {});
    void DrawEnd();
    /// At most four a second.
    void FillSpriteColor(Vec2 pos, Rgba fillColor, Ref<Camera> camera = {});
    /// The colour picture's pixel there; nothing beside the picture.
    std::optional<Rgba> CheckDrawnColor(Vec2 screenPos, Ref<Camera> camera = {}) const;

    void DrawTexture(const Texture& img, float u, float v);
    void DrawSprite(const SpriteRenderer& spriteRenderer, float u, float v);
    /// Whether at most `temp` pixels are left to reveal, or with the eraser to erase.
    bool IsScribbleCompleted(int temp) const;
    int ClampBrushInt(int value, int max) const { return value < brushSize ? brushSize : std::min(value, max); }

    void OnStart() override;
    void OnFrame() override;

private:
    std::optional<Vec2> SpriteUvAt(Vec2 screenPos, Ref<Camera> camera) const;
    Vec2 SourceSize() const { return {worker_->Source().width, worker_->Source().height}; }
    void StrokeTo(std::optional<Vec2> uv);
    void LerpDraw(Vec2 current, Vec2 prev);
    void CycleColor();
    void Upload();

    std::unique_ptr<PaintWorker> worker_;
    Asset<Texture> _baseTexture;
    std::shared_ptr<const Bitmap> _penColors;
    bool _isDown = false;
    Vec2 _prevMousePosition{0};
    Rgba _downColor;
    /// Game time since the stroke's last upload.
    float _delayApply = 0;
    std::optional<double> _fillColorTime;
    size_t m_colorfulIndex = 1;
    float m_colorfulTime = 0;
    bool m_PixelsIsDirty = false;
};

}  // namespace nuvi
