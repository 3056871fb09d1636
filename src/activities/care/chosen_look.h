#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/schema.h"
#include "services/places.h"

namespace nuvi {

/// Shows a piece of furniture in close-up: its sprite takes the picture of the item that the child has chosen.
class ChosenLook : public Component {
public:
    static void Describe(Schema<ChosenLook>& schema) { NUVI_FIELDS(schema, room, itemClass, pictures); }

    RoomId room = RoomId::Living;
    std::string itemClass;
    /// In the catalogue's order.
    std::vector<Asset<Sprite>> pictures;

    void OnEnable() override;
};

}  // namespace nuvi
