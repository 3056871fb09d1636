#pragma once

#include "platform/scene/schema.h"

namespace nuvi {

/// Lets a bone, such as an ear or a tail, lag behind every movement and swing back, on top of its animation.
class Spring : public Component {
public:
    static void Describe(Schema<Spring>& schema) {
        NUVI_FIELDS(schema, tip, frequency, damping, lag, limit, upright, restTurn);
    }

    Vec2 tip{0, 1};        ///< The bone's far end, in its own units.
    float frequency = 3;   ///< Swings a second.
    float damping = 0.3f;  ///< From 0, swinging for ever, to 1, settling without a swing.
    float lag = 0.6f;      ///< The share of a movement by which the tip stays behind.
    float limit = 30;      ///< The widest swing, in degrees.
    /// The share of its parent's turn away from `restTurn` that it turns back: a thing held in a paw stays nearly
    /// as it was held while the arm swings up or in.
    float upright = 0;
    /// The parent's turn in the world, in degrees, at which `upright` turns nothing back.
    float restTurn = 0;

    void OnFrame() override { Straighten(); }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Takes the swing off again, so that animations and code see the bone as they left it.
    void Straighten();

    std::optional<Vec2> lastTip_;
    std::optional<std::pair<Vec3, Vec3>> straightAndBent_;
    float angle_ = 0;
    float velocity_ = 0;
};

}  // namespace nuvi
