#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace nuvi {

/// Where the player's attention is. There is no stack: the last writer wins.
class EnumControl : public Component {
public:
    enum class What {
        None,       ///< the free house
        UI,         ///< a panel or a side scene over the house
        Arrang,     ///< choosing furniture or an outfit
        Level,      ///< reserved
        OtherRoom,  ///< a place reached from the house by a tap
    };

    static inline PerRun<What> CurrectState{What::None};
};

}  // namespace nuvi
