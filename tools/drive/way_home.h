#pragma once

#include "session.h"

namespace nuvi::drive {

/// The living room with no panel open and no other scene over the house.
bool IsHome();

/// Goes back to the living room as a child would: back keys, and taps on the ways out that are shown (a back, close
/// or home button, or the living room's button). Throws, with where it got stuck, when a few steps do not get there.
void GoHome(Session& session);

}  // namespace nuvi::drive
