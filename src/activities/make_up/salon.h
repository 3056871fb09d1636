// What both make-up rooms do with Nuvi.
#pragma once

#include "house/places.h"
#include "platform/render/painting.h"

namespace nuvi::salon {

/// Hides the house and brings her close, undressed.
void Enter(Pose pet);
/// Dresses her again and shows `room`.
void Leave(RoomId room);
/// The layer of paint that lies in this slot of her head.
Ref<PaintableTexture> FaceLayer(const std::string& slot, Vec2 size);
/// Call it every frame of a stroke.
void TurnHeadToFinger();

}  // namespace nuvi::salon
