#pragma once

#include "platform/render/renderer.h"

namespace nuvi {

/// Draws the tree below its object, parents first, in layout pixels. A canvas inside another only gives its part
/// of the tree an order of its own.
class Canvas : public Renderer {
public:
    /// The first two fill the screen and own their object's transform. An overlay's world is the screen's pixels; a
    /// camera's canvas stands in front of that camera and sorts among its sprites. `World` stays where it is put.
    enum class Mode { Overlay, Camera, World };

    static constexpr int kOrder = -100;
    static void Describe(Schema<Canvas>& schema);

    Mode mode = Mode::Overlay;
    /// The main camera when left out.
    Ref<Camera> camera;
    float distance = 5;
    /// The rectangle, in layout pixels, that its tree needs. Where the screen has room to spare around it, the tree
    /// grows by `Zoom()`, at most until it is as wide, for the screen, as on the screen the layout is made for; it
    /// never shrinks. Zero keeps it at the layout's size, or at its root's. A world canvas does not grow.
    Vec2 fit{0};

    /// Where a screen point lies in the own space of an object of any canvas; nothing when it is scaled away.
    static std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screen);
    static Vec2 LocalToScreen(const Object& object, Vec2 local = Vec2(0));

    bool IsRoot() const;
    /// The camera that draws it; empty for an overlay.
    Ref<Camera> Viewer() const;
    /// Fits it to the screen and, for a root, lays its tree out.
    void Refresh();
    /// How much larger than the layout's pixels, or its root's, its tree is drawn: see `fit`.
    float Zoom() const;

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& viewer) const override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;
    void FitToScreen();
};

}  // namespace nuvi
