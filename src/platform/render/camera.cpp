/*
 * Turns a camera's settings and its object's pose into projections, and keeps the list of enabled
 * cameras in Graphics, which OnEnable and OnDisable edit and All sorts. The conversions between
 * world, viewport and screen all go through HalfExtent, and so does MakeView, so picking and
 * drawing agree on what is seen. Photograph fills the draw list of Graphics anew with this one
 * camera.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/schema.h"

namespace nuvi {

void Camera::Describe(Schema<Camera>& schema) {
    NUVI_FIELDS(schema, orthographicSize, orthographic, fieldOfView, nearClip, farClip, depth, clear, background,
                layers, targetSize, light, fog, fogRange);
}

void Camera::OnCreate() {
    if (targetSize.x > 0) target = Texture::MakeTarget(static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

void Camera::OnEnable() { Use<Graphics>().cameras_.emplace_back(this); }
void Camera::OnDisable() { std::erase(Use<Graphics>().cameras_, Ref<Camera>{this}); }

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Use<Graphics>().cameras_;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a target come first whatever their depth: one
        // at depth 5 precedes a screen camera at depth 0. Ties keep the order of the list.
        return std::pair{!camera->target, camera->depth};
    });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : All()) {
        if (camera->Owner().tag == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

Vec2 Camera::HalfExtent(float atDepth) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2)) * atDepth;
    // A target is fitted by its own height, the screen by the height of the scaled layout. At a
    // size of 9.6 and a layout scale of 1, a 1200 x 1920 screen gives 6 by 9.6 and a 1080 x 2400
    // one gives 5.4 by 12, so spare pixels show more of the world.
    return PixelSize() * halfHeight / (target ? PixelSize().y : Screen::kLayout.y * Screen::LayoutScale());
}

bool Camera::Sees(const Object& object) const { return layers.Has(object.layer); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    return {Vec2{seen} / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    return Owner().Position() +
           Owner().Rotation() * Vec3{(Vec2{viewport} * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3{PixelSize(), 1}; }
Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3{PixelSize(), 1}); }

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld(screen, nearClip);
    return {origin, glm::normalize(ScreenToWorld(screen, nearClip + 10) - origin)};
}

View Camera::MakeView() const {
    // The frustum measures its sides at the near plane, so the half extent is taken there; for an
    // orthographic camera it is the same at any depth.
    const Vec2 half = HalfExtent(nearClip);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Vec3 position = Owner().Position();
    const Quat rotation = Owner().Rotation();
    return {.worldToClip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position),
            .position = position,
            .rotation = rotation,
            .size = PixelSize(),
            .target = target.get(),
            .clear = clear ? std::optional{background} : std::nullopt,
            .toLight = rotation * glm::normalize(light),
            .fog = {fog, fogRange}};
}

Bitmap Camera::Photograph() {
    Display* display = Run::Current().Setup().display;
    if (!display) return {static_cast<int>(PixelSize().x), static_cast<int>(PixelSize().y)};
    Graphics& graphics = Use<Graphics>();
    // This list is the one Graphics holds, so whatever had been gathered in it is lost.
    graphics.list_.Clear();
    graphics.AddPass(MakeView(), this);
    display->Draw(graphics.list_);
    return target ? display->ReadTarget(*target) : display->ReadFrame();
}

}  // namespace nuvi
