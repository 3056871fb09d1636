#include "activities/playground/catch_room.h"
#include "activities/playground/garden.h"
#include "activities/playground/music_room.h"

namespace nuvi {

void RegisterPlayGroundTypes(TypeRegistry& types) {
    types.Add<PlayGroundManager, Toy, MusicRoomManager>();
    types.Add<CarriedTool, GardenManager, TriggerGarden>();
    types.Add<CatchRoomManager, CatchMove, CatchButton>();
}

}  // namespace nuvi
