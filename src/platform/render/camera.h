#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace nuvi {

/// Looks along its object's z axis. Its size and field of view are those of the 1080 x 1920 layout, which is always
/// wholly seen: a wider or taller screen shows more. Screen points are pixels from the bottom left, with z the depth
/// in front of the camera.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ScreenToWorld(Vec2 screen, float depth) const { return ScreenToWorld(Vec3(screen, depth)); }
    /// Viewport points run from 0 to 1.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Ray ScreenToRay(Vec2 screen) const;
    /// Half the width and height of what it sees at a depth, in units.
    Vec2 HalfExtent(float depth = 1) const;
    /// Of its target, or else of the screen.
    Vec2 PixelSize() const;
    bool Sees(const Object& object) const;

    /// Draws what it sees now, also while it is disabled, and reads that back. Blank with no display.
    Bitmap Photograph();
    View MakeView() const;

    bool orthographic = true;
    float orthographicSize = 9.6f;  ///< Half the height, in units.
    float fieldOfView = 60;         ///< From bottom to top.
    float nearClip = 0.1f;
    float farClip = 1000;
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    bool clear = true;
    Color background{1, 0.957f, 0.91f, 1};
    LayerMask layers;
    /// Draws into this instead of the screen. A `targetSize` makes one when the camera is created.
    std::shared_ptr<Texture> target;
    Vec2 targetSize;
    /// Towards the light that meshes get, as the camera sees it.
    Vec3 light{0.5f, 0.75f, -0.6f};
    /// Meshes fade to this colour, as far as its alpha, between the two depths.
    Color fog{0, 0, 0, 0};
    Vec2 fogRange{20, 60};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nuvi
