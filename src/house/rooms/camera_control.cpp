#include "house/rooms/camera_control.h"

#include "platform/render/camera.h"
#include "platform/scene/run.h"
#include "platform/scene/schema.h"
#include "platform/tween/tween.h"

namespace nuvi {

void CameraControl::Describe(Schema<CameraControl>& schema) {
    NUVI_FIELDS(schema, Zoom, Unzoom, time, ControlsBelow, ControlsAbove, BackdropFrom, BackdropTo, ContestCameras,
                DefaultMask, ContestMask);
    NUVI_OPERATIONS(schema, MoveZoom, MoveUnzoom, SetCullingMask);
}

void CameraControl::MoveTo(Vec3 position) {
    // The later move wins; dropping it would leave the house zoomed out after a quick in and out.
    tween::Cancel(Owner());
    tween::Move(Owner(), position, time, Ease::OutCubic);
}

void CameraControl::MoveUnzoomToSee(Rect area) {
    const Ref<Camera> camera = Get<Camera>();
    if (!camera || area.Empty()) return MoveUnzoom();
    const Vec2 half = camera->HalfExtent(-Unzoom.z);
    const float unitsPerPixel = 2 * half.y * Screen::LayoutScale() / camera->PixelSize().y;
    // What the camera sees at Unzoom, less the controls, around the camera.
    const Rect free{{-half.x, -half.y + ControlsBelow * unitsPerPixel},
                    {half.x, half.y - ControlsAbove * unitsPerPixel}};
    // What cannot stand whole, such as a floor or a wall, is seen as before.
    if (area.Size().x > free.Size().x || area.Size().y > free.Size().y) return MoveUnzoom();
    // A piece that reaches below the controls' top is seen by stepping back, the top edge held, rather than only
    // by moving down, so that what hangs high on the wall slides less far under the top bar. The step stops where
    // the floor would end above the screen's bottom with the piece just above the controls; the rest is a move.
    const float top = Unzoom.y + free.max.y;
    const float below = half.y + free.min.y;
    const float step =
        std::clamp((top - area.min.y) / free.Size().y, 1.0f,
                   std::min({(BackdropTo.x - BackdropFrom.x) / (2 * half.x), (area.min.y - BackdropFrom.y) / below,
                             (BackdropTo.y - BackdropFrom.y) / (2 * half.y)}));
    const Vec2 seen = half * step;
    const Rect freeThere{free.min * step, free.max * step};
    Vec2 to{Unzoom.x, top - freeThere.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        to[axis] += std::min(area.min[axis] - (to[axis] + freeThere.min[axis]), 0.0f) +
                    std::max(area.max[axis] - (to[axis] + freeThere.max[axis]), 0.0f);
        const float lowest = BackdropFrom[axis] + seen[axis];
        const float highest = BackdropTo[axis] - seen[axis];
        to[axis] = lowest > highest ? Unzoom[axis] : std::clamp(to[axis], lowest, highest);
    }
    MoveTo({to, Unzoom.z * step});
}

void CameraControl::SetCullingMask(bool Contest) {
    SetActive(ContestCameras, Contest);
    Get<Camera>()->layers = Contest ? ContestMask : DefaultMask;
}

}  // namespace nuvi
