/*
 * Keeps a canvas fitted to the screen or its camera, and converts between screen points and an
 * object's own space. The root decides the viewer for canvases nested in it. Only a root sets its
 * position and rotation and lays out its tree; a nested canvas sets at most its own scale.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/ui/layout.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_surface.h"

namespace nuvi {

void Canvas::Describe(Schema<Canvas>& schema) {
    NUVI_FIELDS(schema, order, sortingLayer, mode, camera, distance, fit, stillUnder);
}

const Canvas& Canvas::Root() const {
    // The search starts at the parent, so that the canvas does not find itself.
    const Ref<Object> parent = Owner().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

bool Canvas::IsRoot() const { return &Root() == this; }

Ref<Camera> Canvas::Viewer() const {
    const Canvas& root = Root();
    if (root.mode == Mode::Overlay) return {};
    return root.camera ? root.camera : Camera::Main();
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    // An overlay has no viewer, so no camera sees it.
    return Root().mode == Mode::World || Viewer().Pointer() == &viewer;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Use<UiSurface>().Add(*this);
    FitToScreen();
    if (IsRoot()) LayOutAll(Owner());
}

// A camera of the same scene is only found once that is enabled too.
void Canvas::OnStart() { FitToScreen(); }

void Canvas::OnDisable() {
    Use<UiSurface>().Remove(*this);
    Renderer::OnDisable();
}

void Canvas::Refresh() {
    FitToScreen();
    if (IsRoot()) LayOut(Owner());
}

float Canvas::Zoom() const {
    if (fit.x <= 0 || fit.y <= 0 || (IsRoot() && mode == Mode::World)) return 1;
    const Vec2 layout = Screen::Size() / Screen::LayoutScale();
    // The tightest limit wins. With a layout of 1500 by 2000, a `kLayout.x` of, say, 1000 and a
    // fit of 1000 by 1600, the limits are 1.5, 1.5 and 1.25, so the zoom is 1.25.
    return std::max(1.0f, std::min({layout.x / Screen::kLayout.x, layout.x / fit.x, layout.y / fit.y}));
}

void Canvas::FitToScreen() {
    overlay = Root().mode == Mode::Overlay;
    // Without a fit, a nested canvas keeps the scale that it was given.
    if (!IsRoot() && fit.x > 0 && fit.y > 0) Owner().SetLocalScale(Zoom());
    if (mode == Mode::World || !IsRoot()) return;
    float scale = Screen::LayoutScale() * Zoom();
    if (overlay) {
        Owner().SetPosition({Screen::Size() / 2.0f, 0});
        Owner().SetRotation(Quat(1, 0, 0, 0));
    } else if (const Ref<Camera> viewer = Viewer()) {
        Owner().SetPosition(viewer->ViewportToWorld({0.5f, 0.5f, distance}));
        Owner().SetRotation(viewer->Owner().Rotation());
        // Twice the half extent is the height in view at that distance; over the screen's height
        // it gives world units per pixel, such as 10 / 2000 = 0.005.
        scale *= 2 * viewer->HalfExtent(distance).y / Screen::Size().y;
    }
    const Vec3 outer = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1);
    // Dividing cancels the parent's scale. With an axis of 0 there is nothing to divide by, and
    // the old scale stays.
    if (outer.x * outer.y * outer.z != 0) Owner().SetLocalScale(scale / outer);
}

void Canvas::Draw(DrawList& list) { PaintCanvas(list, Owner()); }

std::optional<Vec2> Canvas::ScreenToLocal(const Object& object, Vec2 screen) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : nullptr;
    const Ray ray = viewer ? viewer->ScreenToRay(screen) : Ray{Vec3(screen, 0)};
    const Mat4& world = object.WorldMatrix();
    // Solves position + x * right + y * up = a point of the ray.
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
    // The axes are dependent when the object is scaled to nothing or seen edge-on, and then no
    // single point answers.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    // The third unknown, the distance along the ray, is dropped.
    return Vec2(glm::inverse(axes) * (ray.origin - object.Position()));
}

Vec2 Canvas::LocalToScreen(const Object& object, Vec2 local) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    // An object outside any canvas is seen by the main camera. In an overlay there is no viewer,
    // and the world point is already in pixels.
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : Camera::Main();
    const Vec3 world = object.ToWorld({local, 0});
    return viewer ? viewer->WorldToScreen(world) : world;
}

}  // namespace nuvi
