/*
 * Registers the playground's component types and sets the ActivityLink callback that opens a room
 * by name. The callback gives false without a yard; true means that GoTo was called, though it may
 * still refuse.
 */
#include "activities/playground/catch_room.h"
#include "activities/playground/garden.h"
#include "activities/playground/music_room.h"
#include "activities/playground/playground.h"
#include "house/activity_link.h"

namespace nuvi {

void RegisterPlayGroundTypes(TypeRegistry& types) {
    ActivityLink::Get().GoToPlayRoom = [](const std::string& room) {
        if (!PlayGroundManager::instance) return false;
        PlayGroundManager::instance->GoTo(room);
        return true;
    };
    types.Add<PlayGroundManager, Toy, MusicRoomManager>();
    types.Add<CarriedTool, GardenManager, TriggerGarden>();
    types.Add<CatchRoomManager, CatchMove, CatchButton>();
}

}  // namespace nuvi
