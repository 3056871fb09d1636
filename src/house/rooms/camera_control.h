#pragma once

#include "platform/scene/component.h"

namespace nuvi {

/// The house's camera: close for play, further back for arranging.
class CameraControl : public Component {
public:
    static void Describe(Schema<CameraControl>& schema);

    Vec3 Zoom{0};
    Vec3 Unzoom{0};
    /// Seconds of a move.
    float time = 0.5f;
    std::vector<Ref<Object>> ContestCameras;
    LayerMask DefaultMask;
    LayerMask ContestMask;

    void MoveZoom() { MoveTo(Zoom); }
    void MoveUnzoom() { MoveTo(Unzoom); }
    void SetCullingMask(bool Contest);

    void OnStart() override { MoveZoom(); }

private:
    void MoveTo(Vec3 position);
};

}  // namespace nuvi
