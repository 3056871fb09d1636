// What both make-up rooms do with Nuvi.
#pragma once

#include "platform/render/painting.h"
#include "services/places.h"

namespace nuvi::salon {

/// Hides the house and brings her close, undressed.
void Enter(Pose pet);
/// Dresses her again and shows `room`.
void Leave(RoomId room);
/// The layer of paint that lies in this slot of her head.
Ref<PaintableTexture> FaceLayer(const std::string& slot, Vec2 size);
/// Has the driver build ahead what her head is drawn with once a layer lies in that slot, for a make-up room that
/// may soon open.
void WarmFaceLayer(const std::string& slot);
/// Call it every frame of a stroke.
void TurnHeadToFinger();

}  // namespace nuvi::salon
