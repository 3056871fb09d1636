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
    /// Layout pixels that arrange mode's controls take at the bottom and the top bar at the top.
    float ControlsBelow = 0;
    float ControlsAbove = 0;
    /// The corners of what every backdrop covers, at z = 0.
    Vec2 BackdropFrom{-8, -14.5f};
    Vec2 BackdropTo{8, 12.3f};
    std::vector<Ref<Object>> ContestCameras;
    LayerMask DefaultMask;
    LayerMask ContestMask;

    void MoveZoom() { MoveTo(Zoom); }
    void MoveUnzoom() { MoveTo(Unzoom); }
    /// Moves from `Unzoom` just so far that `area`, at z = 0, stands whole between the controls, as far as the
    /// backdrop reaches: back where it reaches below them, so that the top edge stays, and across or up otherwise.
    /// Where it is too large for that, the camera stays.
    void MoveUnzoomToSee(Rect area);
    void SetCullingMask(bool Contest);

    void OnStart() override { MoveZoom(); }

private:
    void MoveTo(Vec3 position);
};

}  // namespace nuvi
