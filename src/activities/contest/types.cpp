/*
 * Registers the contest and fills the link's hook that reports a change of clothes, without which
 * EDContest refuses to open.
 */
#include "activities/contest/contest_room_manager.h"
#include "house/activity_link.h"
#include "platform/scene/type_info.h"

namespace nuvi {

void RegisterContestTypes(TypeRegistry& types) {
    ActivityLink::Get().ChangedWardrobe = [] { ContestRoomManager::isChangeWardrobe = true; };
    types.Add<ContestRoomManager>();
}

}  // namespace nuvi
