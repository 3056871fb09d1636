#pragma once

#include "colouring/loader/colouring_picture.h"
#include "colouring/paint/painter.h"
#include "platform/render/sprite_renderer.h"

namespace nuvi {

class DrawUIController;

/// The colouring page: loads the chosen picture, hands touches to the painter, and saves the painting.
class DrawManager : public Component {
public:
    enum class DrawMode { Draw, Fill };
    static inline Ref<DrawManager> Instance;
    static void Describe(Schema<DrawManager>& schema);

    Ref<DrawUIController> uiController;
    DrawMode drawMode = DrawMode::Draw;
    Ref<SpriteRenderer> line;
    /// Shows the picture in its own colours for a moment.
    Ref<SpriteRenderer> color;
    Ref<Painter> paintCanvas;
    Rgba fillColor;

    /// Writes the painting in the background, and again while the disk refuses it. The file; nothing before the
    /// picture has loaded.
    std::optional<std::filesystem::path> SavePaint();

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { SavePaint(); }
    void OnDisable() override;

private:
    void Init();
    Asset<Texture> UsablePainting() const;
    Sequence StartAnim();
    void Fill();

    ColouringPicture picture_;
    /// A touch that began on the picture is held.
    bool m_IsMouseDown = false;
    double m_FillTime = 0;
};

}  // namespace nuvi
