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

    /// Where a screen point lies in the own space of an object of any canvas; nothing when it is scaled away.
    static std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screen);
    static Vec2 LocalToScreen(const Object& object, Vec2 local = Vec2(0));

    bool IsRoot() const;
    /// The camera that draws it; empty for an overlay.
    Ref<Camera> Viewer() const;
    /// Fits it to the screen and, for a root, lays its tree out.
    void Refresh();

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
