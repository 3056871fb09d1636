#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

/// The living room's platform, on which the pets wait that are not with Nuvi. A tap opens the pet selection.
class PlatformCharacterControl : public Component {
public:
    static void Describe(Schema<PlatformCharacterControl>& schema) { NUVI_FIELDS(schema, ListOfCharacters); }

    /// A figure for each pet.
    std::vector<Ref<Object>> ListOfCharacters;
    /// What last placed the figures; it bounces with the platform.
    Ref<Object> ObjectToScale;
    bool clicked = false;

    void CheckIsBuyedAnyCharacter();
    void SetCharacterPosition(const std::vector<Ref<Object>>& Positions, Ref<Object> PlatformPoints);

    void OnStart() override { CheckIsBuyedAnyCharacter(); }
    /// Leaving the room ends a tap that was still bouncing.
    void OnDisable() override { clicked = false; }
    void OnPointerClick() override;

private:
    Sequence Open();
};

/// The figures' places on one model of the platform.
class PlatformPoints : public Component {
public:
    static void Describe(Schema<PlatformPoints>& schema) { NUVI_FIELDS(schema, ListOfPoints); }

    std::vector<Ref<Object>> ListOfPoints;

    void OnEnable() override;
};

}  // namespace nuvi
