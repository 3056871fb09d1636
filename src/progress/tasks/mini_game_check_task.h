#pragma once

#include "platform/scene/schema.h"
#include "services/bridge/ads.h"

namespace nuvi {

/// The house's side of a visit to a mini-game.
class MiniGameCheckTask : public Component {
public:
    static void Describe(Schema<MiniGameCheckTask>& schema) { NUVI_OPERATIONS(schema, SetLastGame); }

    /// Notes which game is about to be played: its hint and its best score go by that index.
    static void SetLastGame(int index) { Ads::CurrectMiniGame = index; }
};

}  // namespace nuvi
