#include "house/rooms/camera_control.h"

#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/tween/tween.h"

namespace nuvi {

void CameraControl::Describe(Schema<CameraControl>& schema) {
    NUVI_FIELDS(schema, Zoom, Unzoom, time, ContestCameras, DefaultMask, ContestMask);
    NUVI_OPERATIONS(schema, MoveZoom, MoveUnzoom, SetCullingMask);
}

void CameraControl::MoveTo(Vec3 position) {
    // The later move wins; dropping it would leave the house zoomed out after a quick in and out.
    tween::Cancel(Owner());
    tween::Move(Owner(), position, time, Ease::OutCubic);
}

void CameraControl::SetCullingMask(bool Contest) {
    SetActive(ContestCameras, Contest);
    Get<Camera>()->layers = Contest ? ContestMask : DefaultMask;
}

}  // namespace nuvi
