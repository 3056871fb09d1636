#include "house/rooms/room.h"

#include "platform/ui/button.h"

namespace nuvi {

void Room::Describe(Schema<Room>& schema) {
    NUVI_FIELDS(schema, Roomm, RoomCaseCanvas, CanvasRoom, ArrangCanvas, Assets, CreatePoint, Buttons, RoomButton,
                GiftObj, Lights, Tutorials);
}

void Room::Show(bool shown) const { SetActive({Roomm, RoomCaseCanvas}, shown); }

}  // namespace nuvi
